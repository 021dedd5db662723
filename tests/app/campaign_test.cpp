#include <set>

#include <fmt/format.h>

#include "drive/playing.h"
#include "drive/state.h"
#include "host/core/log.h"
#include "host/core/time.h"
#include "host/scene/scene.h"
#include "host/services/folder_game_services.h"
#include "levels/level_source.h"
#include "levels/solver.h"
#include "session/game_session.h"
#include "session/locale.h"
#include "support/game_fixture.h"
#include "support/temporary_folder.h"
#include "ui/windows/desktop.h"

namespace marivole {
namespace {

constexpr int kChapters = 5;
constexpr int kLevelsPerChapter = 25;
constexpr int kAllStars = 3 * kChapters * kLevelsPerChapter;
constexpr int kAchievements = 11;
/// In a real-time level the key goes down halfway through each move's window, where a frame or two either way
/// cannot matter.
constexpr float kTimedMoveShare = 0.5f;
constexpr std::int64_t kSeed = 7;

/// How a box that turns up of its own accord is sent away: by the first of its buttons that can be seen.
struct Dismissal {
    std::string_view window;
    std::vector<std::string_view> buttons;
};

/// Any other box in the way of the board ends the run, waiting in vain.
const Dismissal kDismissals[] = {
    {"RateThisApp", {"RateLaterButton"}},
};

std::string LevelName(int chapter, int level) {
    return fmt::format("c{:02}l{:02}", chapter, level);
}

/// Where everything that is shown stands, to a hundredth, the scenery's moving life included.
std::string ScenePositions() {
    std::string positions;
    const auto add = [&positions](const Entity& entity, const auto& self) -> void {
        if (!entity.activeInScene()) return;
        const Vec3 at = glm::round(entity.position() * 100.0f);
        positions += fmt::format("{} {} {} {}\n", entity.name, at.x, at.y, at.z);
        for (const Entity* child : entity.children()) self(*child, self);
    };
    for (const Entity* root : Scene::roots()) add(*root, add);
    return positions;
}

/// The whole game from a first launch to the credits, by pointer and keys alone. Every level is played by the
/// solution in its source, by swipes and by arrow keys in turn, at the pace of its timing where it has one, and every
/// box that turns up is answered as a player would. Whatever cannot be reached by input ends the run.
class Campaign : public GameTest {
protected:
    struct Outcome {
        /// The state and the whole scene at the end of every level, in the order played.
        std::vector<std::string> levelEnds;
        /// The windows in the order they turned up.
        std::vector<std::string> arrivals;
        int prizes = 0;
        int stars = 0;
        int achievements = 0;
        int errors = 0;
        /// What another device signed in to the same account reads from the saved game.
        int starsInTheCloud = 0;
        bool lastLevelInTheCloud = false;
    };

    Outcome PlayThrough(std::int64_t seed) {
        const TemporaryFolder folder;
        Launch(folder.path(), seed);
        WatchTheOpening();
        SignIn();
        EnterTheFirstLevelTwice();
        for (int chapter = 1; chapter <= kChapters && !HasFatalFailure(); ++chapter) {
            for (int level = 1; level <= kLevelsPerChapter && !HasFatalFailure(); ++level) PlayLevel(chapter, level);
        }
        if (!HasFatalFailure()) WatchTheEnding();
        _outcome.stars = GameSession::StarCount();
        _outcome.errors = Log::errorCount();
        driver.reset();

        const std::filesystem::path account = folder.path() / "services";
        for (const auto& [id, percent] : FolderGameServices(account).LoadAchievements()) {
            _outcome.achievements += percent >= 100;
        }
        ReadOnAnotherDevice(account, seed);
        return _outcome;
    }

private:
    void Launch(const std::filesystem::path& dataFolder, std::int64_t seed) {
        LaunchOptions options;
        options.dataFolder = dataFolder;
        options.locale = "en_US";
        options.seed = seed;
        driver.emplace(options);
        _outcome = {};
        _seen.clear();
    }

    void WatchTheOpening() {
        Do("until VelmorLogoScreen; until LogoScreen; until MainMenuScreen");
        Tap("PlayButton", false);
    }

    void SignIn() {
        Tap("SettingsButton");
        Do("until SettingsScreen; tap ButtonGoogleLogin");
        driver->RunUntil("the saved game", [] {
            return IsVisible("ButtonGoogleAchievements") && Desktop::main()->modalWindows().empty();
        });
        Do("key back; until MainMenuScreen");
    }

    /// The play button leads straight into the first level; the level screen leads there through the intro.
    void EnterTheFirstLevelTwice() {
        Tap("PlayButton");
        Do("until ChapterTitles");
        AwaitInput();
        Do("key back; until GamePausedBox; tap ExitButton; until LevelSelectScreenFinal; wait 1");
        Do("tap Level0; until IntroScreen; until NormalPlayScreen");
    }

    void PlayLevel(int chapter, int level) {
        const std::string name = LevelName(chapter, level);
        SCOPED_TRACE(name);
        const levels::LevelSource source =
            levels::ReadLevelSource(fmt::format("{}/{}.level", MARIVOLE_LEVEL_SOURCES, name));
        AwaitInput();
        ASSERT_EQ(GameSession::lastPlayedLevel, name);
        const std::string moves = levels::MoveLetters(source.solution);
        for (size_t i = 0; i < moves.size() && !game().ended(); ++i) {
            if (!source.timing.empty()) AwaitMoment(source.timing[i] + kTimedMoveShare * levels::kMoveWindowSeconds);
            AwaitInput();
            MakeMoves(*driver, moves.substr(i, 1), level % 2 ? MoveInput::Keys : MoveInput::Swipes);
        }
        driver->RunUntil("the end of the level", [this] { return !Look() && game().ended(); });
        ASSERT_TRUE(game().won()) << DescribeState();
        EXPECT_EQ(game().moves, std::ssize(moves));
        _outcome.levelEnds.push_back(DescribeState() + ScenePositions());
        AwaitWindow("GameWonBoxEx");
        Tap("NextButton");
        _outcome.prizes += Shows(Locale::GetString("CHAPTER_PRIZE"));
    }

    void WatchTheEnding() {
        AwaitWindow("OutroScreen");
        driver->RunUntil("the end card", [] { return Shows(Locale::GetString("THE_END")); });
        driver->RunUntil("the last credits", [] { return Shows(Locale::GetString("CREDITS_THANKS")); });
        AwaitWindow("MainMenuScreen");
    }

    /// A first launch elsewhere, signed in to the same account.
    void ReadOnAnotherDevice(const std::filesystem::path& account, std::int64_t seed) {
        const TemporaryFolder device;
        std::filesystem::copy(account, device.path() / "services", std::filesystem::copy_options::recursive);
        Outcome played = std::move(_outcome);
        Launch(device.path(), seed);
        Do("until MainMenuScreen; tap 0.5 0.5; tap 0.5 0.5");
        Tap("PlayButton", false);
        SignIn();
        played.starsInTheCloud = GameSession::StarCount();
        played.lastLevelInTheCloud = GameSession::IsLevelFinished(kChapters - 1, kLevelsPerChapter - 1);
        played.errors += Log::errorCount();
        driver.reset();
        _outcome = std::move(played);
    }

    /// Runs frames, answering the boxes that turn up, until the board takes a move.
    void AwaitInput() {
        driver->RunUntil("the board to take input", [this] {
            Look();
            return TheGame::Instance && TakesInput(*TheGame::Instance);
        });
    }

    void AwaitWindow(std::string_view name) {
        driver->RunUntil(name, [this, name] { return !Look() && IsShowing(name); });
    }

    /// Waits until the button can be seen, and taps it unless told only to wait.
    void Tap(std::string_view button, bool tap = true) {
        driver->RunUntil(button, [this, button] { return !Look() && IsVisible(button); });
        if (tap) Do(fmt::format("wait 1; tap {}", button));
    }

    /// Seconds from the frame in which this try's board was built.
    void AwaitMoment(float seconds) {
        ASSERT_EQ(TheGame::Instance.handle(), _board.handle()) << "the board was built when nobody looked";
        const std::int64_t due = _boardFrame + std::lround(seconds * Time::kFramesPerSecond);
        ASSERT_LE(Time::frame(), due) << "too late for the move at " << seconds << " s";
        driver->RunFrames(static_cast<int>(due - Time::frame()));
    }

    /// Notes the windows and boards that have turned up, and answers a box that stands in the way. Returns whether
    /// it tapped.
    bool Look() {
        if (TheGame::Instance.handle() != _board.handle()) {
            _board = TheGame::Instance;
            _boardFrame = Time::frame();
        }
        for (const WindowA* window : Scene::FindAll<WindowA>()) {
            if (_seen.insert(Key(window->handle())).second) _outcome.arrivals.push_back(window->entity().name);
        }
        return DismissBox();
    }

    bool DismissBox() {
        const WindowA* box = Desktop::main()->topmostModalWindow();
        if (!box || !box->finishedShowing || box->IsClosing()) return false;
        const auto found = std::ranges::find(kDismissals, box->entity().name, &Dismissal::window);
        if (found == std::end(kDismissals)) return false;
        for (const std::string_view button : found->buttons) {
            if (!IsVisible(button)) continue;
            Do(fmt::format("tap {}", button));
            return true;
        }
        ADD_FAILURE() << box->entity().name << " has no way out: " << DescribeState();
        return false;
    }

    static bool IsShowing(std::string_view name) {
        const auto shown = [name](const WindowA* window) {
            return window->entity().name == name && window->finishedShowing && !window->IsClosing();
        };
        return std::ranges::any_of(Scene::FindAll<WindowA>(), shown);
    }

    static std::uint64_t Key(Handle handle) { return std::uint64_t{handle.index} << 32 | handle.generation; }

    Outcome _outcome;
    std::set<std::uint64_t> _seen;
    Ref<TheGame> _board;
    std::int64_t _boardFrame = 0;
};

TEST_F(Campaign, WinsEveryLevelByInputAloneAndRepeatsWithTheSameSeed) {
    const Outcome first = PlayThrough(kSeed);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(first.levelEnds.size(), kChapters * kLevelsPerChapter);
    EXPECT_EQ(first.stars, kAllStars);
    EXPECT_EQ(first.prizes, kChapters);
    EXPECT_EQ(first.achievements, kAchievements);
    EXPECT_EQ(first.errors, 0);
    EXPECT_EQ(first.starsInTheCloud, kAllStars);
    EXPECT_TRUE(first.lastLevelInTheCloud);
    EXPECT_EQ(std::ranges::count(first.arrivals, "ChapterTitles"), kChapters + 1);
    for (const char* window : {"RateThisApp", "TutorialMessage", "OutroScreen"}) {
        EXPECT_THAT(first.arrivals, testing::Contains(window));
    }

    const Outcome second = PlayThrough(kSeed);
    EXPECT_EQ(second.arrivals, first.arrivals);
    ASSERT_EQ(second.levelEnds.size(), first.levelEnds.size());
    for (size_t i = 0; i < first.levelEnds.size(); ++i) {
        ASSERT_EQ(second.levelEnds[i], first.levelEnds[i])
            << "at the end of level "
            << LevelName(static_cast<int>(i) / kLevelsPerChapter + 1, static_cast<int>(i) % kLevelsPerChapter + 1);
    }
}

}  // namespace
}  // namespace marivole
