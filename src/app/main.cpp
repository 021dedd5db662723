/*
 * Reads the command line, opens the window and runs the game until it is closed. Each pass of the
 * loop pumps events, runs as many fixed steps as the clock asks for, draws on the last of them and
 * sleeps until the next is due. While the game is paused the loop only pumps events. A standard
 * exception that gets as far as main is printed and ends the process with 1.
 */
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/frame_clock.h"
#include "app/launch.h"
#include "host/device/device.h"
#include "host/engine.h"
#include "host/files/data_folder.h"
#include "platform/audio_output.h"
#include "platform/desktop_device.h"
#include "platform/event_pump.h"
#include "platform/game_window.h"

namespace marivole {
namespace {

using Clock = FrameClock::Clock;

constexpr std::chrono::milliseconds kPatienceWhilePaused{200};

void ShowNextPicture(GameWindow& window, FrameClock& clock) {
    window.BeginPicture();
    // When three steps are due, two run undrawn here and the third is drawn below. TakeSteps gives
    // at least one, so there is a step left to draw.
    for (int steps = clock.TakeSteps(Clock::now()); steps > 1; --steps) Engine::Step(Engine::Picture::Skip);
    Engine::Step(Engine::Picture::Draw);
    window.ShowPicture();
}

void RunUntilClosed(GameWindow& window) {
    EventPump events(window);
    FrameClock clock(Clock::now());
    for (events.Pump(); !events.closed() && !Device::QuitRequested(); events.Pump()) {
        if (Engine::paused()) {
            events.Pump(kPatienceWhilePaused);
            // A fresh clock forgets the time spent paused; the old one would make up for it with a
            // burst of up to six steps.
            clock = FrameClock(Clock::now());
        } else {
            ShowNextPicture(window, clock);
            std::this_thread::sleep_until(clock.nextStep());
        }
    }
}

void Play(const std::filesystem::path& dataFolder, std::optional<glm::ivec2> size, bool fullscreen) {
    GameWindow window(size, fullscreen);
    const DesktopDevice device;
    // It needs the window's size. Declared after the window and the device, it is destroyed before
    // them, but after the audio output.
    const Launch launch({.dataFolder = dataFolder,
                         .screenSize = window.screenSize(),
                         .dotsPerInch = window.dotsPerInch(),
                         .locale = {},
                         .seed = std::random_device()()});
    const AudioOutput audio;
    RunUntilClosed(window);
}

}  // namespace
}  // namespace marivole

int main(int argc, char** argv) try {
    using namespace marivole;

    std::string dataFolder = DataFolder::Default();
    std::optional<glm::ivec2> size;
    bool fullscreen = false;

    CLI::App app("Marivole, a puzzle about moving together.", "marivole");
    app.add_option("--data-dir", dataFolder, "Where progress and settings are kept")->type_name("DIR");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { size = ParseScreenSize(text); }, "The window's size, in portrait")
        ->type_name("WxH");
    app.add_flag("--fullscreen", fullscreen, "Fill the display");
    app.set_version_flag("--version", fmt::format("Marivole {}", Device::ApplicationVersion()));
    // Returns from main by itself for --help, --version and malformed options; a bad --size throws
    // std::invalid_argument, which the handler below reports.
    CLI11_PARSE(app, argc, argv);

    Play(dataFolder, size, fullscreen);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "marivole: {}\n", error.what());
    return 1;
}
