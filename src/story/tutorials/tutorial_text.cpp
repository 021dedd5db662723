/*
 * Reads the two small text languages of the tutorials into plain structs and shows a caption in a
 * tooltip. Both parsers split the text at semicolons and trim each piece; commands become a list
 * in the order written, while directives are folded into one struct whose defaults stand for
 * whatever is not mentioned. Caption tokens go through the same reader in both languages.
 */
#include "story/tutorials/tutorial_text.h"

#include <optional>

#include "host/core/strings.h"
#include "ui/controls/generic_tooltip.h"

namespace marivole {
namespace {

using Verb = TutorialCommand::Verb;

// Returns the rest of the text after the prefix, which may be empty, or nothing when the prefix is
// absent. The result is a view into `text` and must not outlive it.
std::optional<std::string_view> After(std::string_view prefix, std::string_view text) {
    if (!text.starts_with(prefix)) return std::nullopt;
    return text.substr(prefix.size());
}

// A token matches at most one of the two prefixes, since "textalign:" has no colon after "text".
// An alignment other than "center" falls back to the left, and a token with neither prefix leaves
// the caption alone.
void ReadCaption(std::string_view token, TooltipCaption& caption) {
    if (const auto key = After("text:", token)) caption.key = *key;
    if (const auto alignment = After("textalign:", token)) {
        caption.alignment = *alignment == "center" ? TextAnchor::MiddleCenter : TextAnchor::MiddleLeft;
    }
}

// Tokens are split at spaces, so a key here cannot contain one; in a directive the key runs on to
// the semicolon.
TutorialCommand ParsePointer(Verb verb, std::string_view tokens) {
    TutorialCommand command{.verb = verb};
    for (const std::string& token : Split(tokens, ' ')) {
        if (const auto blockClass = After("pos:type:", token)) command.subject = *blockClass;
        ReadCaption(token, command.caption);
    }
    return command;
}

// Without "delay" the whole rest is the object's name. With it, the second word is the time and
// the third the name, so "delay 1.5 Lamp" spawns "Lamp" after 1.5. Too few words or an unreadable
// number give no command.
std::optional<TutorialCommand> ParseSpawn(std::string_view rest) {
    if (!Contains(rest, "delay")) return {{.verb = Verb::Spawn, .subject = std::string(rest)}};
    const std::vector<std::string> words = Split(rest, ' ');
    const std::optional<float> delay = words.size() < 3 ? std::nullopt : ParseFloat(words[1]);
    if (!delay) return std::nullopt;
    return {{.verb = Verb::Spawn, .subject = words[2], .delay = *delay}};
}

std::optional<TutorialCommand> ParseCommand(std::string_view command) {
    if (command == "ghosts") return {{.verb = Verb::Ghosts}};
    if (const auto rest = After("spawn", command)) return ParseSpawn(TrimLeft(*rest));
    if (const auto tokens = After("tooltip ", command)) return ParsePointer(Verb::Tooltip, *tokens);
    if (const auto tokens = After("highlight ", command)) return ParsePointer(Verb::Highlight, *tokens);
    // Anything that is not a pulse becomes an empty string here, so Split has to return at least
    // one piece even for empty text.
    const std::string pulsing = Split(After("pulse ", command).value_or(""), ' ').front();
    if (pulsing == "finishingpoints" || pulsing == "finishingpoint") return {{.verb = Verb::PulseFinishingPoints}};
    return std::nullopt;
}

bool EndsTheString(std::string_view command) {
    return command == "ghosts" || command.starts_with("spawn") || command.starts_with("pulse ");
}

void ReadDirective(std::string_view directive, TutorialDirectives& read) {
    ReadCaption(directive, read.caption);
    if (const auto factor = After("scalex:", directive)) read.scale.x = ParseFloat(*factor).value_or(read.scale.x);
    if (const auto factor = After("scaley:", directive)) read.scale.y = ParseFloat(*factor).value_or(read.scale.y);
    if (directive == "tooltip") read.tooltip = true;
    if (directive == "closebutton") read.closeButton = true;
    if (directive == "noarrow") read.arrow = false;
    if (directive == "highlight" || directive.starts_with("highlight ")) {
        read.highlight = true;
        // The remainder still begins with a space: " A B" splits into "", "A" and "B", and the
        // empty pieces are erased below. A bare "highlight" therefore ends with an empty list, and
        // a later highlight directive replaces the list of an earlier one.
        read.alsoHighlighted = Split(*After("highlight", directive), ' ');
        std::erase(read.alsoHighlighted, "");
    }
}

}  // namespace

GenericTooltip& ShowTooltip(const TooltipCaption& caption, Rect around) {
    GenericTooltip& tooltip = GenericTooltip::Show(around);
    tooltip.setLocalizedCaption(caption.key);
    tooltip.text->style.alignment = caption.alignment;
    return tooltip;
}

std::vector<TutorialCommand> ParseTutorialCommands(std::string_view text) {
    std::vector<TutorialCommand> commands;
    for (const std::string& piece : Split(text, ';')) {
        if (const std::optional<TutorialCommand> command = ParseCommand(Trim(piece))) commands.push_back(*command);
        // The check looks at the text, not at the parsed result, so a malformed spawn adds nothing
        // and yet stops the reading. In "ghosts; tooltip text:A" the tooltip is not read.
        if (EndsTheString(Trim(piece))) break;
    }
    return commands;
}

TutorialDirectives ParseTutorialDirectives(std::string_view text) {
    TutorialDirectives directives;
    for (const std::string& piece : Split(text, ';')) ReadDirective(Trim(piece), directives);
    return directives;
}

}  // namespace marivole
