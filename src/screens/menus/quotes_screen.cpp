/*
 * Lays out a quote with its author, swaps the desktop background for the time the screen is open,
 * and fades a cover over it at the end. OnUpdate remembers the old background so that
 * OnStartClosing can bring it back. LocalizedQuotes drives the screen from outside: it sets
 * message and author, then calls UpdateTextParams to put them into the text.
 */
#include "screens/menus/quotes_screen.h"

#include <fmt/format.h>

#include "host/animation/tween.h"
#include "scenery/tweens/tween_color.h"
#include "session/locale.h"
#include "ui/effects/close_effects.h"
#include "ui/windows/desktop.h"

namespace marivole {
namespace {

constexpr float kBackgroundFade = 0.7f;
constexpr float kQuoteFade = 0.8f;
constexpr float kAuthorShade = 0.8f;

std::string Shaded(const std::string& words, Color color) {
    // A full channel gives 204, or CC, and so fits two hex digits. Alpha is scaled too, so the
    // author is more transparent as well as darker.
    const auto byte = [](float channel) { return static_cast<int>(channel * kAuthorShade * 256); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b),
                       byte(color.a), words);
}

}  // namespace

void QuotesScreen::OnValidate() {
    GameScreen::OnValidate();
    UpdateTextParams();
}

void QuotesScreen::FindText() {
    Entity* box = entity().Find("TextBox");
    if (!box) return;
    textBox = &UiRect::Of(*box);
    for (Text* candidate : box->FindAllBelow<Text>()) {
        if (!text && candidate->entity().name != "Shadow") text = candidate;
    }
}

void QuotesScreen::UpdateTextParams() {
    if (!textBox) FindText();
    if (!textBox || !text) return;
    text->style.alignment = preferredAlignment;
    // The anchors are the box's corners: a position of (0.5, 0) with a size of (0.5, 1) fills the
    // right half.
    textBox->SetAnchors(preferredPos, preferredPos + preferredSize);
    const std::string quote = author.empty() ? message : message + "\n\n" + Shaded(author, text->color);
    text->text = italicText ? "<i>" + quote + "</i>" : quote;
}

void QuotesScreen::OnStart() {
    GameScreen::OnStart();
    OnWindowStartClosing.Subscribe(this, &QuotesScreen::OnStartClosing);
    if (fadeToBlack) fadeToBlack->OnCompleted.Subscribe(this, [this] { fadeToBlack->entity().setActive(false); });
}

void QuotesScreen::OnUpdate() {
    GameScreen::OnUpdate();
    // Counts 2, 1, 0 and acts once, in the second update. If the screen is closing by then, the
    // background stays as it was.
    if (showBackground <= 0 || --showBackground > 0 || !preferredBackground || IsClosing()) return;
    const Entity* shown = Desktop::main()->GetBackgroundSource();
    previousBackground = shown ? shown->Get<UiRect>() : nullptr;
    Desktop::main()->SetBackground(preferredBackground, kBackgroundFade);
}

void QuotesScreen::OnStartClosing() {
    const CloseEffect* effect = entity().Get<CloseEffect>();
    // Background and cover take as long as the closing effect, if there is one.
    const float seconds = effect ? effect->duration : kBackgroundFade;
    if (previousBackground) Desktop::main()->SetBackground(previousBackground, seconds);
    if (!fadeToBlack) return;
    // The handler from OnStart would hide the cover as soon as it had turned black.
    fadeToBlack->OnCompleted.Unsubscribe(this);
    fadeToBlack->startColor = kBlack.WithAlpha(0);
    fadeToBlack->endColor = kBlack;
    fadeToBlack->delay = 0;
    fadeToBlack->duration = seconds;
    fadeToBlack->entity().setActive(true);
    // Called by hand to run the tween again with the values set above.
    fadeToBlack->OnStart();
}

void LocalizedQuotes::OnStart() {
    nextButton->OnClick.Subscribe(this, &LocalizedQuotes::ShowNext);
    ShowNext();
}

void LocalizedQuotes::ShowNext() {
    // Goes round the list: three keys give 0, 1, 2 and 0 again. At least one key is needed, as the
    // remainder is taken by their number.
    const std::string& key = keys[_next++ % keys.size()];
    QuotesScreen& screen = *entity().Get<QuotesScreen>();
    screen.message = Locale::GetString(key);
    screen.author = Locale::GetString(key + "_AUTHOR");
    // Comes before the reveal, because this call may be the one that finds the screen's text.
    screen.UpdateTextParams();
    screen.text->entity().GetOrAdd<UiGroup>().Reveal(kQuoteFade);
}

}  // namespace marivole
