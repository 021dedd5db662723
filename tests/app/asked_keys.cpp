#include "asked_keys.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "board/level_file/table_load_save.h"
#include "board/level_root.h"
#include "board/thumbnails/icon_representation.h"
#include "host/core/strings.h"
#include "host/files/resources.h"
#include "host/scene/templates.h"
#include "screens/menus/quotes_screen.h"
#include "story/narration/dialogue_script.h"
#include "story/tutorials/show_ui_tutorial.h"
#include "story/tutorials/tutorial_block.h"
#include "story/tutorials/tutorial_text.h"
#include "ui/text/localized_text.h"

namespace marivole {
namespace {

namespace fs = std::filesystem;

/// The host and its back ends know nothing of the game's texts.
constexpr std::string_view kFloorsWithoutTexts[] = {"host", "platform"};

/// Literals of the code that look like keys and are not: a constant of the platform, and the scenes of an animation.
const std::set<std::string, std::less<>> kNotTexts = {"CLOCK_TICK", "INTRO_INSIDE", "INTRO_NIGHT"};

/// What makes a tutorial area's text a list of commands.
constexpr std::string_view kCommands = "cmd:";

/// A literal in capitals with an underscore or a gap for a number, such as "LEVEL_N", "SPLASH_" or "HINT_{}".
const std::regex kKeyLiteral(R"re("([A-Z][A-Z0-9]*(?:_[A-Z0-9]*|\{\})+|[A-Z][A-Z0-9]+)")re");

/// A call on the line tells where the text is shown.
Showing ShowingOfCodeLine(const std::string& line) {
    if (Contains(line, "setLocalizedCaption")) return Showing::Tooltip;
    if (Contains(line, "TutorialBlock::ShowMessage")) return Showing::TutorialMessage;
    if (Contains(line, "MessageBox(") || Contains(line, "Confirmation")) return Showing::MessageBox;
    return Showing::Anywhere;
}

bool IsPattern(const std::string& literal) {
    return literal.ends_with('_') || Contains(literal, "{}");
}

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

std::vector<fs::path> FilesIn(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

}  // namespace

AskedKeys AskedKeys::Gather() {
    AskedKeys asked;
    asked.FromCode();
    asked.FromTemplates();
    asked.FromLevels();
    asked.FromScripts();
    return asked;
}

std::vector<std::string> AskedKeys::Matching(const std::string& pattern, const std::vector<std::string>& table) {
    const std::regex matcher(ReplaceAll(pattern, "{}", "[0-9]+") + (pattern.ends_with('_') ? ".+" : ""));
    std::vector<std::string> found;
    std::ranges::copy_if(table, std::back_inserter(found),
                         [&matcher](const std::string& key) { return std::regex_match(key, matcher); });
    return found;
}

std::set<std::string> AskedKeys::ShownAs(Showing showing) const {
    std::set<std::string> found;
    for (const auto& [key, where] : keys) {
        if (where == showing) found.insert(key);
    }
    return found;
}

void AskedKeys::Ask(const std::string& key, Showing showing) {
    const auto [entry, added] = keys.try_emplace(key, showing);
    if (!added && entry->second == Showing::Anywhere) entry->second = showing;
}

/// A literal counts when it has the shape of a key; a single word only when English has it, for words in capitals
/// such as "ON" and "SDL" are alike.
void AskedKeys::FromCode() {
    const auto english = Resources::LoadText("Texts/texts_en_US").value_or("");
    const auto isEnglishKey = [&english](const std::string& word) { return Contains(english, "\n" + word + "\n"); };
    for (const auto& entry : fs::recursive_directory_iterator(MARIVOLE_SOURCES)) {
        const std::string floor = fs::relative(entry.path(), MARIVOLE_SOURCES).begin()->string();
        if (!entry.is_regular_file() || std::ranges::find(kFloorsWithoutTexts, floor) != std::end(kFloorsWithoutTexts))
            continue;
        const std::string code = ReadFile(entry.path());
        // Code that asks whether a text exists may put together keys that do not.
        const bool patternsAreOptional = Contains(code, "StringExists(");
        std::istringstream lines(code);
        for (std::string line; std::getline(lines, line);) {
            for (std::sregex_iterator match(line.begin(), line.end(), kKeyLiteral), end; match != end; ++match) {
                const std::string literal = (*match)[1];
                if (kNotTexts.contains(literal)) continue;
                if (IsPattern(literal)) {
                    if (patternsAreOptional) continue;
                    if (std::ranges::find(patterns, literal) == patterns.end()) patterns.push_back(literal);
                } else if (Contains(literal, "_") || isEnglishKey(literal)) {
                    Ask(literal, ShowingOfCodeLine(line));
                }
            }
        }
    }
}

/// Captions name their keys, and so do the icons of blocks, the quotes and the tips of the interface.
void AskedKeys::FromTemplates() {
    for (const std::string& path : Templates::AllPaths()) {
        const Entity& root = *Templates::Find(path);
        for (const LocalizedText* caption : root.FindAllBelow<LocalizedText>(Search::Everything)) {
            Ask(caption->text, Showing::Anywhere);
        }
        for (const IconRepresentation* icon : root.FindAllBelow<IconRepresentation>(Search::Everything)) {
            if (icon->icon) Ask(icon->desc, Showing::Anywhere);
        }
        for (const LocalizedQuotes* quotes : root.FindAllBelow<LocalizedQuotes>(Search::Everything)) {
            for (const std::string& key : quotes->keys) {
                Ask(key, Showing::Anywhere);
                Ask(key + "_AUTHOR", Showing::Anywhere);
            }
        }
        for (const ShowUITutorial* tip : root.FindAllBelow<ShowUITutorial>(Search::Everything)) {
            const TutorialDirectives directives = ParseTutorialDirectives(tip->textToShow);
            if (!directives.caption.key.empty()) Ask(directives.caption.key, Showing::Tooltip);
        }
    }
}

/// A tutorial area shows its text as a message, or runs commands of which some point with a tooltip.
void AskedKeys::FromLevels() {
    LevelRoot& root = LevelRoot::CreateRoot("Proofreading");
    for (const fs::path& file : FilesIn(Resources::Root() / "Levels", ".bytes")) {
        root.CreateStructure();
        const auto bytes = Resources::LoadBytes("Levels/" + file.stem().string());
        const auto description = bytes ? TableLoadSave::LoadFromMemory(*bytes, root) : std::nullopt;
        if (!description) continue;
        const Entity& table = TableLoadSave::ConvertMapDescriptionToScene(*description, root);
        for (const TutorialBlock* tutorial : table.FindAllBelow<TutorialBlock>(Search::Everything)) {
            const std::string_view text = tutorial->textToShow;
            if (!text.starts_with(kCommands)) {
                Ask(std::string(text), Showing::TutorialMessage);
                continue;
            }
            for (const TutorialCommand& command : ParseTutorialCommands(text.substr(kCommands.size()))) {
                if (command.verb == TutorialCommand::Verb::Tooltip) Ask(command.caption.key, Showing::Tooltip);
            }
        }
    }
    LevelRoot::DestroyRoot(root);
}

void AskedKeys::FromScripts() {
    for (const fs::path& file : FilesIn(Resources::Root() / "Scripts", ".txt")) {
        for (const ScriptLine& line : ParseDialogueScript(ReadFile(file))) {
            std::string_view speech = line.speech;
            TakeSpeaker(speech, PlayerKind::Boy);
            const std::string_view key = extractMessage(speech);
            if (!key.empty() && !key.starts_with("raw:")) Ask(std::string(key), Showing::Bubble);
        }
    }
}

}  // namespace marivole
