#include <cstdlib>
#include <deque>
#include <functional>
#include <numeric>
#include <optional>
#include <span>

#include <fmt/format.h>

#include "drive/playing.h"
#include "drive/state.h"
#include "host/canvas/canvas.h"
#include "host/core/log.h"
#include "host/core/random.h"
#include "host/core/time.h"
#include "host/device/device.h"
#include "host/engine.h"
#include "host/files/preferences.h"
#include "host/scene/scene.h"
#include "levels/level_source.h"
#include "session/game_session.h"
#include "support/game_fixture.h"
#include "support/temporary_folder.h"
#include "ui/widgets/widget.h"
#include "ui/windows/desktop.h"

namespace marivole {
namespace {

/// Game minutes per seed, unless `MARIVOLE_MONKEY_MINUTES` asks for a longer soak.
constexpr float kDefaultMinutes = 5;
/// How often it stops to see that the game can still be got out of whatever it is in.
constexpr float kSecondsBetweenChecks = 45;
constexpr int kEscapeSteps = 36;
/// What a screen may take to show, or a level's story before it lets anybody move.
constexpr float kSettlingSeconds = 15;
constexpr float kTap = 0.05f;
constexpr float kLongestHold = 2.5f;
constexpr float kLongestIdle = 4;
/// As a share of the screen's width.
constexpr float kLongestSwipe = 0.4f;
constexpr size_t kActionsRemembered = 40;
constexpr int kChapters = 5;
constexpr int kLevelsPerChapter = 25;

/// What a player looking for the way out taps: in a box, the first of these that it shows. Cancel comes before OK,
/// which would quit the game from its question.
constexpr std::string_view kWaysOutOfABox[] = {"ResumeButton", "NextButton",    "CancelButton",   "RateLaterButton",
                                               "CloseButton",  "ConfirmButton", "ContinueButton", "OkButton"};
/// On a screen, these in turn.
constexpr std::string_view kWaysOn[] = {"BackButton", "PlayButton", "Level0", "TopArrow", "RetryButton"};
constexpr std::string_view kArrows[] = {"up", "down", "left", "right"};

/// Where a seed's game starts. Except from a first launch, the monkey is now and then led to what that game offers:
/// the outro of a finished game, the rate prompt, or the box of a chapter that is still locked.
enum class Start { FirstLaunch, FinishedGame, RatePromptDue, ChapterLocked };
constexpr Start kStarts[] = {Start::FirstLaunch, Start::FinishedGame, Start::RatePromptDue, Start::ChapterLocked};
/// Won before the rate prompt is asked for; more than the game wants before it asks.
constexpr int kLevelsWonBeforeRating = 30;
/// Won in the first chapter, which leaves the second locked.
constexpr int kLevelsWonBeforeALock = 10;
/// The earlier list of chapters, which the game itself no longer leads to, is where a locked chapter says so.
constexpr std::string_view kChapterList = "ChapterSelectScreenFinal";
/// Counted from 1, as its name in the list is.
constexpr int kLockedChapter = 3;
/// At most this many random actions before the way out of that box is looked for.
constexpr int kActsInABox = 4;

/// The seeds are dealt out to this many tests, which can run side by side, one start a lane.
constexpr int kLanes = static_cast<int>(std::size(kStarts));
/// Seeds 1 to 4, one a lane, unless `MARIVOLE_MONKEY_SEEDS` asks for more.
constexpr int kDefaultSeeds = kLanes;

float Asked(const char* variable, float otherwise) {
    const char* asked = std::getenv(variable);
    return asked && *asked ? std::strtof(asked, nullptr) : otherwise;
}

/// Random taps, swipes, holds, keys and interruptions at random moments, on whatever is shown, against the whole game
/// with a data folder of its own. It must neither crash nor log an error, and every so often it checks that a few
/// presses of back and taps on the obvious buttons still lead to the main menu or to a level that takes moves.
class Monkey : public GameTest, public testing::WithParamInterface<int> {
protected:
    void Play(int seed, float minutes) {
        _seed = seed;
        _reached = 0;
        _start = kStarts[(seed - 1) % kLanes];
        _dice = RandomGenerator(seed);
        _actions.clear();
        _earlierFrames = 0;
        driver.reset();
        _folder.emplace();
        try {
            Relaunch();
            Obey("until MainMenuScreen");
            Seek();
            for (float nextCheck = 0; played() < minutes * 60 && !HasFailure();) {
                if (played() >= nextCheck) {
                    ExpectWithinReach();
                    nextCheck = played() + kSecondsBetweenChecks;
                }
                Act();
                if (Device::QuitRequested()) Relaunch();
            }
            ExpectNoErrors();
            if (_start != Start::FirstLaunch) {
                EXPECT_GT(_reached, 0) << Report();
            }
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what() << Report();
        }
    }

private:
    /// Game seconds over all launches.
    float played() const { return static_cast<float>(_earlierFrames + Time::frame()) / Time::kFramesPerSecond; }

    void Relaunch() {
        if (driver) {
            ExpectNoErrors();
            _earlierFrames += Time::frame();
        }
        driver.reset();
        Remember("launch");
        LaunchGame(_folder->path());
    }

    /// The levels won before the lane's game starts.
    int WonAtTheStart() const {
        switch (_start) {
            case Start::FirstLaunch: return 0;
            case Start::FinishedGame: return kChapters * kLevelsPerChapter;
            case Start::RatePromptDue: return kLevelsWonBeforeRating;
            case Start::ChapterLocked: return kLevelsWonBeforeALock;
        }
        return 0;
    }

    /// Unless as many have been won, wins the levels through the session, as a player who had played them before,
    /// and launches again. The monkey may have reset the progress.
    void Prepare() {
        const int won = WonAtTheStart();
        if (GameSession::GetTotalLevelsPlayed() >= won) return;
        Remember(fmt::format("win {} levels", won));
        for (int level = 0; level < won; ++level) {
            GameSession::currentChapter = level / kLevelsPerChapter;
            GameSession::currentPlaying = level % kLevelsPerChapter;
            GameSession::SetStarsForCurrentLevel(Chapter::kMaxStars);
            GameSession::UnlockNextLevel();
        }
        GameSession::SaveUserProgress();
        Relaunch();
    }

    /// A launch counts its errors afresh.
    void ExpectNoErrors() const { EXPECT_EQ(Log::errorCount(), 0) << Report(); }

    struct Choice {
        int weight;
        void (Monkey::*act)();
    };

    void Act() {
        static constexpr Choice kChoices[] = {
            {6, &Monkey::TapAButton},   {3, &Monkey::TapAnywhere},  {1, &Monkey::Hold},
            {3, &Monkey::Swipe},        {2, &Monkey::PressAnArrow}, {1, &Monkey::PressBackOrReturn},
            {1, &Monkey::Interrupt},    {1, &Monkey::Idle},         {1, &Monkey::PlayTheSolution},
            {1, &Monkey::JumpToALevel}, {1, &Monkey::Seek},
        };
        ActOneOf(kChoices);
    }

    /// What a hand does in a box, where nothing may lead it elsewhere but the box's own buttons.
    void ActInABox() {
        static constexpr Choice kChoices[] = {
            {2, &Monkey::TapAButton}, {2, &Monkey::TapAnywhere}, {1, &Monkey::PressBackOrReturn}, {1, &Monkey::Idle}};
        ActOneOf(kChoices);
    }

    void ActOneOf(std::span<const Choice> choices) {
        const int total = std::accumulate(choices.begin(), choices.end(), 0,
                                          [](int sum, const Choice& choice) { return sum + choice.weight; });
        int draw = _dice.Int(0, total);
        for (const Choice& choice : choices) {
            if ((draw -= choice.weight) < 0) return (this->*choice.act)();
        }
    }

    void TapAButton() {
        const std::vector<const Widget*> buttons = VisibleButtons(nullptr);
        if (buttons.empty()) return TapAnywhere();
        Tap(*buttons[_dice.Int(0, static_cast<int>(buttons.size()))]);
    }

    void Tap(const Widget& button) {
        Remember("tap " + button.entity().name);
        driver->Press(button.rect().worldRect().center(), kTap);
    }

    /// Those within `root` unless it is null.
    static std::vector<const Widget*> VisibleButtons(const Entity* root) {
        const auto within = [root](const Entity& entity) {
            for (const Entity* up = &entity; up; up = up->parent()) {
                if (up == root) return true;
            }
            return root == nullptr;
        };
        std::vector<const Widget*> buttons;
        for (const Widget* widget : Scene::FindAll<Widget>()) {
            const Entity& entity = widget->entity();
            if (widget->active() && entity.activeInScene() && Canvas::FindVisible(entity.name) && within(entity)) {
                buttons.push_back(widget);
            }
        }
        return buttons;
    }

    /// For a box whose way out has a name of its own: any of its buttons, as a player who cannot read would try.
    const Widget* AButtonOfTheTopmostBox() {
        const WindowA* box = Desktop::main()->topmostModalWindow();
        if (!box) return nullptr;
        const std::vector<const Widget*> buttons = VisibleButtons(&box->entity());
        return buttons.empty() ? nullptr : buttons[_dice.Int(0, static_cast<int>(buttons.size()))];
    }

    void TapAnywhere() { Press(kTap); }
    void Hold() { Press(_dice.Float(kTap, kLongestHold)); }

    void Press(float seconds) {
        const Vec2 at = RandomPoint();
        Remember(fmt::format("press {:.0f} {:.0f} for {:.2f} s", at.x, at.y, seconds));
        driver->Press(at, seconds);
    }

    void Swipe() {
        const Vec2 from = RandomPoint();
        const float angle = _dice.Float(0, 2 * glm::pi<float>());
        const Vec2 to =
            from + _dice.Float(0, kLongestSwipe) * Screen::size().x * Vec2(std::cos(angle), std::sin(angle));
        Remember(fmt::format("swipe {:.0f} {:.0f} to {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
        driver->Drag(from, to);
    }

    void PressAnArrow() { Key(kArrows[_dice.Int(0, std::ssize(kArrows))]); }
    void PressBackOrReturn() { Key(_dice.Int(0, 2) ? "back" : "return"); }
    void Key(std::string_view key) { Obey(fmt::format("key {}", key)); }

    /// The application goes into the background, perhaps with a finger left on the screen, and comes back.
    void Interrupt() {
        const bool fingerDown = _dice.Int(0, 2) == 0;
        Remember(fingerDown ? "pause with a finger down" : "pause");
        if (fingerDown) Input::Post(MouseInput{PointerPhase::Down, RandomPoint()});
        Engine::SetPaused(true);
        driver->RunFrames();
        Engine::SetPaused(false);
        Remember("resume");
        if (fingerDown) Input::Post(MouseInput{PointerPhase::Up, RandomPoint()});
        driver->RunFrames();
    }

    void Idle() { Obey(fmt::format("wait {:.2f}", _dice.Float(0, kLongestIdle))); }

    /// Now and then it plays as it should, so that the ends of levels, chapters and the game are met as well.
    void PlayTheSolution() {
        if (!TheGame::Instance || !TakesInput(*TheGame::Instance)) return Idle();
        const levels::LevelSource level =
            levels::ReadLevelSource(fmt::format("{}/c{:02}l{:02}.level", MARIVOLE_LEVEL_SOURCES,
                                                GameSession::currentChapter + 1, GameSession::currentPlaying + 1));
        if (!level.timing.empty() || TheGame::Instance->moves > 0) return Idle();
        Obey("moves " + levels::MoveLetters(level.solution));
    }

    /// The driver's short cut into any level, which reaches the later chapters sooner. Half the time it is the last
    /// of a chapter, and half the time it is won at once, which leads on to the next chapter or to the outro.
    void JumpToALevel() {
        if (_dice.Int(0, 4) != 0) return Idle();
        const int level = _dice.Int(0, 2) ? kLevelsPerChapter : _dice.Int(1, kLevelsPerChapter + 1);
        Obey(fmt::format("level {} {}", _dice.Int(1, kChapters + 1), level));
        if (_dice.Int(0, 2)) PlayTheSolution();
    }

    /// Leads to what this lane's game offers and waits for it. Half the time it checks the way out from there at
    /// once, and otherwise plays on. The locked chapter's box is on a screen of its own, which is left at once.
    void Seek() {
        Prepare();
        switch (_start) {
            case Start::FirstLaunch: return Idle();
            case Start::FinishedGame:
                WinAndGoOn(kChapters * kLevelsPerChapter - 1, "OutroScreen");
                if (_dice.Int(0, 2)) ExpectWithinReach();
                return;
            case Start::RatePromptDue:
                Remember("rating due");
                Preferences::SetInt(GameSession::kRateThisAppDone, 0);
                Preferences::SetString(GameSession::kRateThisAppLast, "0");
                WinAndGoOn(_dice.Int(0, kLevelsWonBeforeRating), "RateThisApp");
                if (_dice.Int(0, 2)) ExpectWithinReach();
                return;
            case Start::ChapterLocked: return SeeTheLockedChapter();
        }
    }

    /// Plays the level, counted from 0 over all chapters, by its solution and takes the won box's way on to the
    /// window that should follow. A level that has to be played in time is left unplayed.
    void WinAndGoOn(int level, std::string_view follows) {
        Obey(fmt::format("level {} {}", level / kLevelsPerChapter + 1, level % kLevelsPerChapter + 1));
        PlayTheSolution();
        if (!TheGame::Instance || !TheGame::Instance->won()) return;
        driver->RunUntil("the won box", [] { return IsVisible("NextButton"); });
        Obey("tap NextButton");
        Await(follows);
    }

    /// Unless the monkey has opened the chapter by playing, a long way round.
    void SeeTheLockedChapter() {
        if (GameSession::IsChapterUnlocked(kLockedChapter - 1)) return Idle();
        CloseEveryBox();
        Remember(fmt::format("open {}", kChapterList));
        Open(kChapterList);
        Obey("wait 1");
        Obey(fmt::format("tap Chapter{}", kLockedChapter));
        Await("ChapterLockedBox");
        for (int act = _dice.Int(0, kActsInABox); act > 0 && !Device::QuitRequested(); --act) ActInABox();
        Escape("the box", [this] { return BoxesSettle() && Desktop::main()->modalWindows().empty(); });
        Remember("back to the menu");
        Open("MainMenuScreen");
    }

    void Await(std::string_view window) {
        Remember(fmt::format("until {}", window));
        driver->RunUntil(window, [window] { return IsOpen(window); });
        ++_reached;
    }

    static void CloseEveryBox() {
        const std::vector<WindowA*> boxes = Desktop::main()->modalWindows();
        Desktop::main()->CloseAllModals();
        for (WindowA* box : boxes) box->Destroy();
    }

    void ExpectWithinReach() {
        Escape("the menu or a level", [this] { return Settles() && TakesAMove(); });
    }

    /// Presses back and taps the obvious ways out and on until `isOut`.
    void Escape(std::string_view place, const std::function<bool()>& isOut) {
        Remember(fmt::format("check for {}", place));
        size_t turn = 0;
        for (int step = 0; step < kEscapeSteps; ++step) {
            if (Device::QuitRequested()) Relaunch();
            if (isOut()) return;
            std::vector<std::string_view> ways;
            std::ranges::copy_if(kWaysOn, std::back_inserter(ways), &GameTest::IsVisible);
            const auto boxWay = std::ranges::find_if(kWaysOutOfABox, &GameTest::IsVisible);
            if (step % 3 == 2) {
                Key("back");
            } else if (!Desktop::main()->modalWindows().empty() && boxWay != std::end(kWaysOutOfABox)) {
                Obey(fmt::format("tap {}", *boxWay));
            } else if (const Widget* button = AButtonOfTheTopmostBox()) {
                Tap(*button);
            } else if (!ways.empty()) {
                Obey(fmt::format("tap {}", ways[turn++ % ways.size()]));
            } else {
                Obey("tap 0.5 0.5");
            }
        }
        ADD_FAILURE() << "stuck on the way to " << place << Report();
    }

    /// Waits a while for every box to have appeared or gone.
    bool BoxesSettle() const {
        const auto settled = [] {
            return std::ranges::all_of(Desktop::main()->modalWindows(),
                                       [](const WindowA* box) { return box->finishedShowing && !box->IsClosing(); });
        };
        for (int frame = 0; frame < kSettlingSeconds * Time::kFramesPerSecond && !settled(); ++frame) {
            driver->RunFrames();
        }
        return settled();
    }

    /// Waits a while for the main menu to offer to play, or for a level to take input.
    bool Settles() const {
        const auto settled = [] {
            const bool menu = IsOpen("MainMenuScreen") && IsVisible("PlayButton");
            return Desktop::main()->modalWindows().empty() &&
                   (menu || (TheGame::Instance && TakesInput(*TheGame::Instance)));
        };
        for (int frame = 0; frame < kSettlingSeconds * Time::kFramesPerSecond; ++frame) {
            if (settled()) return true;
            driver->RunFrames();
        }
        return settled();
    }

    /// True on the main menu; in a level, some arrow has to be taken.
    bool TakesAMove() {
        if (!TheGame::Instance) return true;
        const Ref<TheGame> game = TheGame::Instance;
        const int moves = game->moves;
        for (const char letter : std::string_view("UDLR")) {
            Obey(fmt::format("moves {}", letter));
            if (!game || game->moves != moves || game->ended()) return true;
        }
        return false;
    }

    Vec2 RandomPoint() { return Vec2(_dice.Float(), _dice.Float()) * Screen::size(); }

    void Obey(const std::string& command) {
        Remember(command);
        driver->Obey(command);
    }

    void Remember(std::string action) {
        _actions.push_back(fmt::format("{:7.2f} s: {}", played(), action));
        if (_actions.size() > kActionsRemembered) _actions.pop_front();
    }

    std::string Report() const {
        std::string report = fmt::format("\nwith seed {}, after:\n", _seed);
        for (const std::string& action : _actions) report += "  " + action + "\n";
        return report + DescribeState();
    }

    int _seed = 0;
    /// How often it was led to what this lane's game offers, and got there.
    int _reached = 0;
    Start _start = Start::FirstLaunch;
    std::optional<TemporaryFolder> _folder;
    RandomGenerator _dice;
    std::deque<std::string> _actions;
    std::int64_t _earlierFrames = 0;
};

TEST_P(Monkey, NeitherBreaksNorStrandsTheGame) {
    const int seeds = static_cast<int>(Asked("MARIVOLE_MONKEY_SEEDS", kDefaultSeeds));
    for (int seed = GetParam(); seed <= seeds && !HasFailure(); seed += kLanes) {
        Play(seed, Asked("MARIVOLE_MONKEY_MINUTES", kDefaultMinutes));
    }
}

INSTANTIATE_TEST_SUITE_P(MonkeyLane, Monkey, testing::Range(1, kLanes + 1), testing::PrintToStringParamName());

}  // namespace
}  // namespace marivole
