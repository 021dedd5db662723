#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/canvas/image.h"
#include "host/canvas/text.h"

namespace marivole {

/// A message as read from its text, which may begin with the tags "{image:NAME}" and "{align:bottom}".
struct TaggedMessage {
    /// Below "Sprites/".
    std::optional<std::string> image;
    bool atBottom = false;
    std::string text;
};

/// Any other leading tag is dropped; one that is never closed stays part of the text.
TaggedMessage ParseTaggedMessage(std::string_view text);

/// The contents of the window "UI/TutorialMessage": a text, and perhaps a picture.
class TutorialMessage : public Component {
public:
    Ref<Text> text;
    Ref<Image> image;

    /// Obeys the leading tags and shows the rest.
    void SetText(std::string_view txt);
};

}  // namespace marivole
