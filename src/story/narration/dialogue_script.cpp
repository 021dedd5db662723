/*
 * Turns a script into speech lines that carry the timing set above them, and takes such a line
 * apart. TakeSpeaker comes first, as it removes the speaker's prefix; extractCommands and
 * extractMessage then divide the rest at the brackets, and ParseDialogueCommand reads one command
 * at a time. The views returned point into the caller's text, which must outlive them.
 */
#include "story/narration/dialogue_script.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <utility>

#include "host/core/strings.h"

namespace marivole {
namespace {

using Verb = DialogueCommand::Verb;
using Arguments = std::span<const std::string>;

// Tabs end a line just as line breaks do. The empty lines that "\r\n" leaves are dropped, so each
// line returned has a first character to test.
std::vector<std::string> LinesOf(std::string_view text) {
    std::string uniform(text);
    std::ranges::replace(uniform, '\r', '\n');
    std::ranges::replace(uniform, '\t', '\n');
    std::vector<std::string> lines = Split(uniform, '\n');
    std::erase(lines, "");
    return lines;
}

// After "@5", the line "+2, 3" gives moment 7 and duration 3; a further "+1" gives moment 8 and
// duration 0, since a duration left out is not inherited. "@swipe" holds no number, so the moment
// stays and the event is set instead.
void ApplyTiming(const std::string& line, ScriptLine& next) {
    const std::vector<std::string> parts = Split(ReplaceAll(line.substr(1), " ", ""), ',');
    if (const std::optional<float> time = ParseFloat(parts[0])) {
        next.moment = line.starts_with('+') ? next.moment + *time : *time;
    }
    next.eventString = parts[0] == kSwipeEvent ? kSwipeEvent : "";
    next.duration = parts.size() > 1 ? ParseFloat(parts[1]).value_or(0) : 0;
}

bool StartsWithInAnyCase(std::string_view text, std::string_view lowerCase) {
    // A text shorter than the prefix differs in length and so fails. The letter is taken as
    // unsigned because std::tolower is undefined for negative values, which UTF-8 bytes can be.
    return std::ranges::equal(text.substr(0, lowerCase.size()), lowerCase,
                              [](unsigned char letter, char wanted) { return std::tolower(letter) == wanted; });
}

bool Is(Arguments arguments, size_t index, std::string_view word) {
    return index < arguments.size() && arguments[index] == word;
}

std::optional<DialogueCommand> ParseStageCommand(Verb verb, Arguments arguments) {
    const std::optional<int> stage = arguments.size() == 1 ? ParseInt(arguments[0]) : std::nullopt;
    if (!stage) return std::nullopt;
    return {{.verb = verb, .stage = *stage}};
}

std::optional<DialogueCommand> ParseSpotlights(Arguments arguments) {
    const bool on = arguments.empty() || Is(arguments, 0, "on");
    if (!on && !Is(arguments, 0, "off")) return std::nullopt;
    // Only switching on can be instant: "off instant" is accepted, but its second word has no
    // effect.
    return {{.verb = Verb::Spotlights, .on = on, .instant = on && Is(arguments, 1, "instant")}};
}

std::optional<DialogueCommand> ParseWords(const std::string& word, Arguments arguments) {
    if (word == "enableinput") return {{.verb = Verb::EnableInput, .on = arguments.empty() || Is(arguments, 0, "1")}};
    if (word == "override") return {{.verb = Verb::Override}};
    // The bare word moves the camera at once; any argument makes the move animated.
    if (word == "centercamera") return {{.verb = Verb::CenterCamera, .instant = arguments.empty()}};
    if (word == "spotlights") return ParseSpotlights(arguments);
    if (word == "stage") return ParseStageCommand(Verb::Stage, arguments);
    if (word == "hidestage") return ParseStageCommand(Verb::HideStage, arguments);
    if (word == "showstage") return ParseStageCommand(Verb::ShowStage, arguments);
    if (word == "showgui" || word == "hidegui") {
        const bool fast = arguments.size() == 1 && Is(arguments, 0, "fast");
        return {{.verb = Verb::ShowGui, .on = word == "showgui", .instant = fast}};
    }
    if (word == "moveleft" || word == "moveright" || word == "moveup" || word == "movedown") {
        return {{.verb = Verb::Move, .name = ReplaceAll(word, "move", "")}};
    }

    // The words above can do without arguments or check their own. Those below read the first one,
    // so it must exist.
    if (arguments.empty()) return std::nullopt;
    if (word == "cutscene") return {{.verb = Verb::Cutscene, .on = Is(arguments, 0, "start")}};
    if (word == "allowmove") return {{.verb = Verb::AllowMove, .name = arguments[0]}};
    if (word != "setanim") return std::nullopt;
    // Spaces separate arguments, so a name writes them as underscores: "setanim wave_hand loop"
    // loops "wave hand".
    return {{.verb = Verb::SetAnim, .loop = Is(arguments, 1, "loop"), .name = ReplaceAll(arguments[0], "_", " ")}};
}

}  // namespace

std::vector<ScriptLine> ParseDialogueScript(std::string_view text) {
    std::vector<ScriptLine> script;
    ScriptLine next;
    for (const std::string& line : LinesOf(text)) {
        if (line == "@start") {
            next.isStartLine = true;
        } else if (line.starts_with('@') || line.starts_with('+')) {
            ApplyTiming(line, next);
        } else {
            // The timing is copied and not reset, so two speeches after one "@3" both get moment
            // 3. The start mark is cleared below, and so covers a single speech.
            script.emplace_back(next).speech = line;
            next.isStartLine = false;
        }
    }
    return script;
}

PlayerKind TakeSpeaker(std::string_view& speech, PlayerKind sender) {
    using enum PlayerKind;
    // "other: " means the girl when the boy is the sender, and the boy for any other sender, the
    // bot included.
    const std::pair<std::string_view, PlayerKind> prefixes[] = {
        {"boy: ", Boy}, {"girl: ", Girl}, {"bot: ", Bot}, {"cat: ", Bot}, {"other: ", sender == Boy ? Girl : Boy}};
    for (const auto& [prefix, speaker] : prefixes) {
        if (!StartsWithInAnyCase(speech, prefix)) continue;
        speech.remove_prefix(prefix.size());
        return speaker;
    }
    return sender;
}

std::string_view extractCommands(std::string_view s) {
    const size_t open = s.find('[');
    const size_t close = s.find(']');
    // A missing "[" gives npos, the largest value, which fails the first test; a missing "]" needs
    // the second. "[override] HI" yields "override".
    return open < close && close != s.npos ? s.substr(open + 1, close - open - 1) : "";
}

std::string_view extractMessage(std::string_view s) {
    const size_t close = s.find(']');
    return close == s.npos ? s : TrimLeft(s.substr(close + 1));
}

std::optional<DialogueCommand> ParseDialogueCommand(std::string_view cmd) {
    const std::vector<std::string> words = Split(Trim(cmd), ' ');
    // The arguments are a view of the local words, so a command must copy the text it keeps.
    return ParseWords(words.front(), Arguments(words).subspan(1));
}

}  // namespace marivole
