/*
 * Translates the words of a script line into calls on the driver and the game. A table pairs usage
 * texts with handlers, and RunCommand picks an entry by its name and number of arguments, both
 * derived from the usage text. Handlers therefore index their arguments without checking the
 * count, but check the values and throw DriveError for bad ones. Those that take time do so
 * through the driver, which steps the game's frames.
 */
#include "drive/commands.h"

#include <charconv>
#include <iostream>
#include <map>

#include <fmt/format.h>

#include "drive/driver.h"
#include "drive/playing.h"
#include "drive/state.h"
#include "host/canvas/canvas.h"
#include "host/core/strings.h"
#include "host/engine.h"
#include "host/scene/scene.h"
#include "ui/windows/window.h"

namespace marivole {
namespace {

using Arguments = std::span<const std::string>;

constexpr float kLongestWait = 24 * 60 * 60;
constexpr int kLastOrdinal = 255;
// In game seconds: the driver runs this many seconds of frames between pointer down and up.
constexpr float kTapSeconds = 0.05f;

float Number(const std::string& word, float most) {
    // Stays -1 when parsing fails, so empty and overflowing words are refused by the range test.
    // Trailing letters fail the end test, and "nan" fails the comparisons.
    float number = -1;
    const char* end = word.data() + word.size();
    if (std::from_chars(word.data(), end, number).ptr == end && number >= 0 && number <= most) return number;
    throw DriveError(fmt::format("{} is not a number from 0 to {}", word, most));
}

// The table may be a temporary of the call, so the choice is returned as a copy.
template <class T>
T Choose(const std::string& word, const std::map<std::string_view, T>& choices) {
    const auto found = choices.find(word);
    if (found == choices.end()) throw DriveError(fmt::format("{} is not one of the choices", word));
    return found->second;
}

// Gives the centre of the entity's rectangle, or its position if it has none.
Vec2 CenterOf(const std::string& name) {
    const Entity* entity = Canvas::FindVisible(name);
    if (!entity) throw DriveError(fmt::format("nothing named {} is visible", name));
    const UiRect* rect = entity->Get<UiRect>();
    return rect ? rect->worldRect().center() : Vec2(entity->position());
}

void Wait(Driver& driver, Arguments arguments) {
    driver.RunSeconds(Number(arguments[0], kLongestWait));
}

// Accepts the entity's name or the window's class name. A window still opening or already closing
// does not count.
void Until(Driver& driver, Arguments arguments) {
    const std::string& name = arguments[0];
    const auto hasShown = [&name](const WindowA* window) {
        return (window->entity().name == name || window->className() == name) && window->finishedShowing &&
               !window->IsClosing();
    };
    // The condition is tested before the first frame, so a window already shown costs no time. The
    // driver throws once its patience is used up, even while the game is paused.
    driver.RunUntil(name, [&] { return std::ranges::any_of(Scene::FindAll<WindowA>(), hasShown); });
}

// Runs no frames through the driver, so a script that needs the finished window should follow with
// `until`.
void OpenWindow(Driver&, Arguments arguments) {
    WindowA* window = WindowA::Create(arguments[0]);
    if (!window) throw DriveError("there is no such window");
    window->Show();
}

void PressKey(Driver& driver, Arguments arguments) {
    driver.PressKey(Choose<Key>(arguments[0], {{"up", Key::Up},
                                               {"down", Key::Down},
                                               {"left", Key::Left},
                                               {"right", Key::Right},
                                               {"back", Key::Escape},
                                               {"return", Key::Return}}));
}

// The driver gets a position, not the object, so the game's own pointer handling decides what
// receives the tap.
void TapObject(Driver& driver, Arguments arguments) {
    driver.Press(CenterOf(arguments[0]), kTapSeconds);
}

// Takes shares of the screen: 0.5 0.5 on 1920 x 1080 is the point (960, 540).
void TapPoint(Driver& driver, Arguments arguments) {
    driver.Press(Vec2{Number(arguments[0], 1), Number(arguments[1], 1)} * Screen::size(), kTapSeconds);
}

// The centre is looked up once, so the pointer stays put if the object moves during the hold.
void Hold(Driver& driver, Arguments arguments) {
    driver.Press(CenterOf(arguments[0]), Number(arguments[1], kLongestWait));
}

void Swipe(Driver& driver, Arguments arguments) {
    const Vec2 direction =
        Choose<Vec3>(arguments[0], {{"up", kUp}, {"down", kDown}, {"left", kLeft}, {"right", kRight}});
    driver.Swipe(direction);
}

// Refuses zero as well as words that are not integers, since counting starts at 1.
int Ordinal(const std::string& word) {
    const std::optional<int> number = ParseInt(word);
    if (number && *number >= 1 && *number <= kLastOrdinal) return *number;
    throw DriveError(fmt::format("{} is not a whole number from 1 to {}", word, kLastOrdinal));
}

void Level(Driver& driver, Arguments arguments) {
    OpenLevel(driver, Ordinal(arguments[0]), Ordinal(arguments[1]));
}

void Moves(Driver& driver, Arguments arguments) {
    MakeMoves(driver, arguments[0]);
}

// Flushed at once, so a program reading through a pipe can react before the next command.
void State(Driver&, Arguments) {
    std::cout << DescribeState() << std::endl;
}

// The driver runs no frames while paused, so a `wait` returns immediately, and input is posted
// without a frame to follow it, until `resume`.
void Pause(Driver&, Arguments) {
    Engine::SetPaused(true);
}

void Resume(Driver&, Arguments) {
    Engine::SetPaused(false);
}

// Fails with DriveError when the driver was created without drawing.
void Shot(Driver& driver, Arguments arguments) {
    driver.SaveShot(arguments[0]);
}

struct Command {
    /// Its name, then a word for each argument.
    std::string_view usage;
    void (*run)(Driver&, Arguments);

    // Without a space, `find` gives npos and `substr` returns the whole usage.
    std::string_view name() const { return usage.substr(0, usage.find(' ')); }
    // Counts spaces, so "tap X Y" takes two. A usage needs single spaces between words, none at
    // the end, and alternatives joined by `|`.
    size_t argumentCount() const { return std::ranges::count(usage, ' '); }
};

// A name may appear more than once if the argument counts differ, as `tap` does. The order here is
// also that of the listing and of the error messages.
constexpr Command kCommands[] = {
    {"wait SECONDS", Wait},
    {"until WINDOW", Until},
    {"window PATH", OpenWindow},
    {"key up|down|left|right|back|return", PressKey},
    {"tap NAME", TapObject},
    {"tap X Y", TapPoint},
    {"hold NAME SECONDS", Hold},
    {"swipe up|down|left|right", Swipe},
    {"level CHAPTER LEVEL", Level},
    {"moves UDLR...", Moves},
    {"state", State},
    {"pause", Pause},
    {"resume", Resume},
    {"shot FILE.png", Shot},
};

}  // namespace

// Needs at least one word; Driver::Obey drops blank lines before calling.
void RunCommand(Driver& driver, std::span<const std::string> words) {
    const Arguments arguments = words.subspan(1);
    std::string usages;
    for (const Command& command : kCommands) {
        if (command.name() != words.front()) continue;
        if (command.argumentCount() == arguments.size()) return command.run(driver, arguments);
        // Collects usages whose name matched but whose count did not: a bare `tap` reports
        // "expected tap NAME or tap X Y".
        usages += fmt::format("{} {}", usages.empty() ? "expected" : " or", command.usage);
    }
    // No usage collected means that no name matched.
    throw DriveError(usages.empty() ? "there is no such command" : usages);
}

std::string ListCommands() {
    std::string list;
    for (const Command& command : kCommands) list += fmt::format("  {}\n", command.usage);
    return list;
}

}  // namespace marivole
