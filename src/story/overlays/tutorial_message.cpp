/*
 * Peels leading brace tags off a message, then puts the remaining text, a sprite if one was named,
 * and a position near the bottom if asked, on the window.
 */
#include "story/overlays/tutorial_message.h"

#include "host/graphics/sprite.h"

namespace marivole {
namespace {

constexpr std::string_view kImageTag = "{image:";
constexpr float kHeightAtBottom = 250;

}  // namespace

TaggedMessage ParseTaggedMessage(std::string_view text) {
    TaggedMessage message;
    while (text.starts_with('{') && text.find('}') != text.npos) {
        // The tag leaves out its closing brace, which is why the comparison below lacks it and one
        // more character is removed: "{image:cat}Hi" gives the image "cat" and the text "Hi".
        const std::string_view tag = text.substr(0, text.find('}'));
        if (tag.starts_with(kImageTag)) message.image = tag.substr(kImageTag.size());
        if (tag == "{align:bottom") message.atBottom = true;
        text.remove_prefix(tag.size() + 1);
    }
    message.text = text;
    return message;
}

void TutorialMessage::SetText(std::string_view txt) {
    const TaggedMessage message = ParseTaggedMessage(txt);
    text->text = message.text;
    if (message.image) image->sprite = Sprite::Find("Sprites/" + *message.image);
    // An image without a sprite would show as a plain square.
    image->setEnabled(image->sprite != nullptr);
    if (!message.atBottom) return;
    UiRect& window = UiRect::Of(entity());
    window.SetAnchors({window.anchorMin().x, 0}, {window.anchorMax().x, 0});
    window.setAnchoredPosition({window.anchoredPosition().x, kHeightAtBottom});
}

}  // namespace marivole
