/*
 * Plays the level of each script in the Scripts folder from its opening to the won box, at several
 * paces, and checks that its whole story could be read on the way. The script is first proofread
 * into the list of texts it should say. A component in the scene then watches the bubbles frame by
 * frame while the driver enters the level's own solution, and at the end its notes are compared
 * with that list.
 */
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
#include "screens/play/boxes/game_won_box_ex.h"
#include "session/locale.h"
#include "story/narration/dialogue_script.h"
#include "story/narration/text_bubble.h"
#include "ui/windows/desktop.h"

namespace marivole {
namespace {

// In seconds. It caps the time for which input is held over a whole level, and is also the wait of
// the AfterTheStory pace, whose first move therefore comes after any hold that the test would
// accept at the start.
constexpr float kLongestHold = 20;
/// However quickly the level is played.
constexpr float kLeastReadable = 0.8f;

/// How a player goes through a level: the first move as soon as the board takes it or after a wait, then a move every
/// so many seconds, or each as soon as the one before has ended.
struct Pace {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    std::string_view name;
    float firstMoveAfter = 0;
    // Counted from one press to the next, not from the end of a move; 0 adds no wait.
    float moveEvery = 0;
};

constexpr Pace kPaces[] = {{.name = "Quickest"},
                           {.name = "Brisk", .moveEvery = 0.45f},
                           {.name = "Steady", .moveEvery = 0.7f},
                           {.name = "Dawdling", .moveEvery = 1.3f},
                           {.name = "AfterAPause", .firstMoveAfter = 2.5f},
                           {.name = "AfterTheStory", .firstMoveAfter = kLongestHold}};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Pace;
// without it a failure would print the raw bytes.
void PrintTo(const Pace& pace, std::ostream* out) {
    *out << pace.name;
}

std::vector<std::string> ScriptNames() {
    std::vector<std::string> names;
    // Runs while the tests are being registered, before any Driver exists. A missing folder makes
    // the iterator throw.
    for (const auto& file : std::filesystem::directory_iterator(Resources::Root() / "Scripts")) {
        names.push_back(file.path().stem().string());
    }
    // Directory order is unspecified; sorting keeps the order of the tests stable.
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
            // A line without commands splits into an empty piece, which is no mistake. The checks
            // here are EXPECT because GoogleTest's fatal ASSERT needs a function that returns
            // void.
            EXPECT_TRUE(command.empty() || ParseDialogueCommand(command)) << command;
        }
        const std::string_view key = extractMessage(speech);
        // A line may consist of commands alone and then says nothing.
        if (key.empty()) continue;
        EXPECT_TRUE(Locale::StringExists(key)) << key;
        words.push_back(Locale::GetString(key));
    }
    return words;
}

/// Notes every bubble, how long each stays up, how long the input is held, and each bubble that a box covers.
struct Audience : Component {
    // Each text once, in the order of first appearance. It can equal the proofread list only if no
    // text occurs twice in a script.
    std::vector<std::string> heard;
    std::map<std::string, float> shown;
    std::vector<std::string> covered;
    // The sum of all holds, not the longest single one.
    float held = 0;

    void OnUpdate() override {
        // No game exists until the level has been opened, and the component is already updating by
        // then.
        if (TheGame::Instance && !TheGame::Instance->isInputAllowed) held += Time::delta();
        const bool boxIsUp = Desktop::main()->hasModalWindowActive();
        for (const TextBubble* bubble : Scene::FindAll<TextBubble>()) {
            const std::string& text = bubble->message->text;
            if (boxIsUp && std::ranges::count(covered, text) == 0) covered.push_back(text);
            if (std::ranges::count(heard, text) == 0) heard.push_back(text);
            shown[text] += Time::delta();
        }
    }
};

class ShippedScript : public testing::TestWithParam<std::tuple<std::string, Pace>> {};

TEST_P(ShippedScript, IsHeardWholeOnTheShortestWayThroughItsLevelAtAnyPace) {
    Driver driver({});
    const auto& [name, pace] = GetParam();
    const std::vector<std::string> words = Proofread(*Resources::LoadText("Scripts/" + name));
    // Added before the level opens so that the very first bubble is noted.
    const Audience& audience = Entity::Create("Audience").Add<Audience>();

    // The file name carries the level's two numbers as digits at positions 1-2 and 4-5, counted
    // from 0; any other shape leaves nothing to dereference.
    OpenLevel(driver, *ParseInt(name.substr(1, 2)), *ParseInt(name.substr(4, 2)));
    driver.RunSeconds(pace.firstMoveAfter);
    const TheGame& game = *TheGame::Instance;
    for (const std::uint8_t step : game.solution) {
        const float pressed = Time::real();
        MakeMoves(driver, TheInput::GetDirectionChar(TheInput::indexedDirections[step]));
        // Waits out what is left of the interval. With a pace of 0.7, a move that took 0.3 leaves
        // 0.4 to wait, and one that took 0.9 gives -0.2, which is raised to 0.
        driver.RunSeconds(std::max(pressed + pace.moveEvery - Time::real(), 0.0f));
    }
    EXPECT_TRUE(game.won());
    // The bubbles are compared only once this box is up, so those shown after the last move count
    // too.
    driver.RunUntil("the won box", [] { return Scene::Find<GameWonBoxEx>() != nullptr; });
    EXPECT_EQ(audience.heard, words);
    EXPECT_THAT(audience.covered, testing::IsEmpty());
    for (const auto& [text, seconds] : audience.shown) EXPECT_GE(seconds, kLeastReadable) << text;
    EXPECT_LE(audience.held, kLongestHold);
    EXPECT_EQ(Log::errorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Story, ShippedScript,
                         testing::Combine(testing::ValuesIn(ScriptNames()), testing::ValuesIn(kPaces)),
                         [](const auto& played) {
                             // GoogleTest accepts only letters, digits and underscores here, which
                             // binds the script file names as well.
                             return std::get<0>(played.param) + "_" + std::string(std::get<1>(played.param).name);
                         });

}  // namespace
}  // namespace marivole
