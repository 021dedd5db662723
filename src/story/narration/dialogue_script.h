#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/board_kinds.h"

namespace marivole {

// The text of dialogue scripts, which docs/story.md describes. Any text can be read: what is malformed is left out.

/// The one event that a line can wait for.
inline constexpr std::string_view kSwipeEvent = "swipe";

/// A speech line, with what the timing lines before it have set.
struct ScriptLine {
    float moment = 0;
    float duration = 1;
    /// Empty for a line that waits for its moment.
    std::string eventString;
    /// It follows "@start": its commands run as the script is loaded, and it says nothing.
    bool isStartLine = false;
    /// Such as "girl: [override] STORY_HELLO".
    std::string speech;
};

std::vector<ScriptLine> ParseDialogueScript(std::string_view text);

/// Takes a prefix such as "girl: " off `speech` and says whom it names; without one that is `sender`.
PlayerKind TakeSpeaker(std::string_view& speech, PlayerKind sender);
/// What stands between the first "[" and the first "]", and what follows that "]".
std::string_view extractCommands(std::string_view s);
std::string_view extractMessage(std::string_view s);

struct DialogueCommand {
    enum class Verb {
        EnableInput,
        Move,
        SetAnim,
        AllowMove,
        Cutscene,
        Override,
        Spotlights,
        Stage,
        CenterCamera,
        HideStage,
        ShowStage,
        ShowGui,
    };

    Verb verb = Verb::Override;
    /// Whether the input, the cutscene, the spotlights or the HUD go on or off.
    bool on = true;
    /// Spotlights, the camera and the HUD change without animation.
    bool instant = false;
    bool loop = false;
    int stage = 0;
    /// An animation, a direction, or directions joined by "+".
    std::string name{};

    bool operator==(const DialogueCommand&) const = default;
};

/// Nothing for an unknown word, or for a command that lacks its argument.
std::optional<DialogueCommand> ParseDialogueCommand(std::string_view cmd);

}  // namespace marivole
