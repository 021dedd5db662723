#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/core/math.h"
#include "host/text/text_style.h"

namespace marivole {

class GenericTooltip;

// The two small languages of the tutorials, which docs/story.md describes. Any text can be read: what is malformed is
// left out.

/// What a tutorial's tooltip says, by its text's key, and where its text sits in it.
struct TooltipCaption {
    std::string key;
    TextAnchor alignment = TextAnchor::MiddleLeft;
};

/// `around` is in desktop coordinates.
GenericTooltip& ShowTooltip(const TooltipCaption& caption, Rect around);

/// One of the things that a tutorial area does.
struct TutorialCommand {
    enum class Verb { Ghosts, Spawn, Tooltip, Highlight, PulseFinishingPoints };

    Verb verb = Verb::Ghosts;
    /// The object to spawn, or the class of the blocks to point at.
    std::string subject{};
    float delay = 0;
    TooltipCaption caption{};
};

/// Reads what follows "cmd:", up to the first command that ends the string.
std::vector<TutorialCommand> ParseTutorialCommands(std::string_view text);

/// How a `ShowUITutorial` shows itself.
struct TutorialDirectives {
    bool tooltip = false;
    TooltipCaption caption;
    Vec2 scale{1};
    bool closeButton = false;
    bool arrow = true;
    bool highlight = false;
    /// Paths, from the element's parent, of what else the dimmer leaves open.
    std::vector<std::string> alsoHighlighted;
};

TutorialDirectives ParseTutorialDirectives(std::string_view text);

}  // namespace marivole
