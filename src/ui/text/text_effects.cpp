/*
 * Restyles text frame by frame. The underline measures its text and sizes an image to fit, the
 * typewriter shows a growing part of the text it saved on start, and the copy follows another
 * entity's text, size and alpha. The copy's static accessors go through ForEachText, so they serve
 * text on a canvas and in the world alike.
 */
#include "ui/text/text_effects.h"

#include <algorithm>

#include "host/core/time.h"
#include "host/text/text_mesh.h"
#include "host/text/utf8.h"
#include "ui/theme/themed_element.h"

namespace marivole {
namespace {

constexpr float kUnderlineAlpha = 0.7f;
constexpr float kCopyAlpha = 0.6f;

/// Visits the entity's text in the world and then its text on a canvas, so that the latter wins a read.
template <class Visit>
void ForEachText(const Entity& entity, Visit visit) {
    if (TextMesh* mesh = entity.Get<TextMesh>()) visit(*mesh);
    if (Text* text = entity.Get<Text>()) visit(*text);
}

}  // namespace

void UnderlineText::OnUpdate() {
    if (!image || !text) return;
    if (!entity().Get<ThemedElement>()) image->color = text->color.WithAlpha(text->color.a * kUnderlineAlpha);
    const float fontSize = text->style.size;
    image->rect().setSize({text->preferredWidth() + horizontalMargins * fontSize / 2, weight * fontSize});
    image->rect().setAnchoredPosition({0, -text->preferredHeight() * verticalOffset});
}

void TypewriterText::OnStart() {
    text = entity().Get<Text>();
    if (text) textToShow = text->text;
}

void TypewriterText::OnUpdate() {
    if (!text || letterDelay <= 0 || finished) return;
    // A short delay may pass several letters in one frame, but never the last one: the whole text is always shown.
    const size_t length = CharacterCount(textToShow);
    // The timer is read before this frame is added, so typing starts at no letters; at a delay of
    // 0.1, 0.16 s gives 1.6 and thus 2 letters.
    const size_t letters = std::min(static_cast<size_t>(RoundHalfEven(timer / letterDelay)), length);
    timer += Time::delta();
    text->text = FirstCharacters(textToShow, letters);
    // Once typed, the text is left to whoever changes it next.
    finished = letters == length;
}

void CopyText::OnUpdate() {
    if (!copyFrom) return;
    if (std::string source = getText(*copyFrom); source != myText) {
        // myText keeps the source with its tags, since comparing with the stripped text would find
        // a change every frame.
        myText = std::move(source);
        setText(entity(), removeRichText(myText));
        setTextSize(entity(), getTextSize(*copyFrom));
    }
    // Only the alpha follows; 0.5 in the source gives 0.3 here.
    if (updateColor) setColor(entity(), getColor(entity()).WithAlpha(getColor(*copyFrom).a * kCopyAlpha));
    // Local scale and rotation mean the same only under one parent; the position is left alone, so
    // a shadow keeps its offset.
    if (entity().parent() == copyFrom->parent()) {
        entity().setLocalScale(copyFrom->localScale());
        entity().setLocalRotation(copyFrom->localRotation());
    }
}

std::string CopyText::removeRichText(std::string s) const {
    constexpr std::string_view kClosingTag = "</color>";
    const size_t opening = disableRichText ? s.find("<color=") : s.npos;
    // Without an opening tag, or with the option off, this search starts at npos and finds
    // nothing, so the text returns unchanged.
    const size_t openingEnd = s.find('>', opening);
    if (openingEnd == s.npos) return s;
    s.erase(opening, openingEnd + 1 - opening);
    if (const size_t closing = s.find(kClosingTag); closing != s.npos) s.erase(closing, kClosingTag.size());
    return s;
}

std::string CopyText::getText(const Entity& t) {
    std::string text;
    ForEachText(t, [&text](const auto& shown) { text = shown.text; });
    return text;
}

void CopyText::setText(const Entity& t, const std::string& text) {
    ForEachText(t, [&text](auto& shown) { shown.text = text; });
}

float CopyText::getTextSize(const Entity& t) {
    float size = 1;
    ForEachText(t, [&size](const auto& shown) { size = shown.style.size; });
    return size;
}

void CopyText::setTextSize(const Entity& t, float size) {
    ForEachText(t, [size](auto& shown) { shown.style.size = size; });
}

Color CopyText::getColor(const Entity& t) {
    Color color = kBlack;
    ForEachText(t, [&color](const auto& shown) { color = shown.color; });
    return color;
}

void CopyText::setColor(const Entity& t, Color color) {
    ForEachText(t, [color](auto& shown) { shown.color = color; });
}

}  // namespace marivole
