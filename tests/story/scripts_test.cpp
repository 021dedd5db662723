#include <filesystem>
#include <map>

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "drive/playing.h"
#include "host/core/log.h"
#include "host/core/strings.h"
#include "host/core/time.h"
#include "host/files/resources.h"
#include "host/scene/scene.h"
#include "rules/the_game.h"
#include "session/locale.h"
#include "story/narration/dialogue_script.h"
#include "story/narration/text_bubble.h"

namespace marivole {
namespace {

constexpr float kLongestHold = 20;
/// At the quickest pace, one move after another. A line that comes with the winning move is gone with the level
/// before it can be read.
constexpr float kLeastReadable = 0.8f;

std::vector<std::string> ScriptNames() {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(Resources::Root() / "Scripts")) {
        names.push_back(file.path().stem().string());
    }
    std::ranges::sort(names);
    return names;
}

/// The game would skip a misspelt command without a word. Yields the words that the script should say.
std::vector<std::string> Proofread(const std::string& script) {
    std::vector<std::string> words;
    for (const ScriptLine& line : ParseDialogueScript(script)) {
        std::string_view speech = line.speech;
        TakeSpeaker(speech, PlayerKind::Boy);
        for (const std::string& command : Split(extractCommands(speech), ',')) {
            EXPECT_TRUE(command.empty() || ParseDialogueCommand(command)) << command;
        }
        const std::string_view key = extractMessage(speech);
        if (key.empty()) continue;
        EXPECT_TRUE(Locale::StringExists(key)) << key;
        words.push_back(Locale::GetString(key));
    }
    return words;
}

/// Notes every bubble, how long each stays up, and how long the input is held.
struct Audience : Component {
    std::vector<std::string> heard;
    std::map<std::string, float> shown;
    float held = 0;

    void OnUpdate() override {
        if (TheGame::Instance && !TheGame::Instance->isInputAllowed) held += Time::delta();
        for (const TextBubble* bubble : Scene::FindAll<TextBubble>()) {
            const std::string& text = bubble->message->text;
            if (std::ranges::count(heard, text) == 0) heard.push_back(text);
            shown[text] += Time::delta();
        }
    }
};

class ShippedScript : public testing::TestWithParam<std::string> {};

TEST_P(ShippedScript, IsHeardWholeOnTheShortestWayThroughItsLevel) {
    Driver driver({});
    const std::string& name = GetParam();
    const std::vector<std::string> words = Proofread(*Resources::LoadText("Scripts/" + name));
    const Audience& audience = Entity::Create("Audience").Add<Audience>();

    OpenLevel(driver, *ParseInt(name.substr(1, 2)), *ParseInt(name.substr(4, 2)));
    driver.RunSeconds(kLongestHold);
    const TheGame& game = *TheGame::Instance;
    for (const std::uint8_t step : game.solution) {
        MakeMoves(driver, TheInput::GetDirectionChar(TheInput::indexedDirections[step]));
    }
    EXPECT_TRUE(game.won());
    EXPECT_EQ(audience.heard, words);
    for (const auto& [text, seconds] : audience.shown) EXPECT_GE(seconds, kLeastReadable) << text;
    EXPECT_LE(audience.held, kLongestHold);
    EXPECT_EQ(Log::errorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Story, ShippedScript, testing::ValuesIn(ScriptNames()),
                         [](const auto& script) { return script.param; });

}  // namespace
}  // namespace marivole
