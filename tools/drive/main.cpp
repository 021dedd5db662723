/*
 * Turns the command line into launch options and a drawing mode, then hands standard input to a
 * `Driver`. The option callbacks run inside the parse, so the screen size and the mode are settled
 * before the driver is built.
 */
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "drive/commands.h"
#include "drive/driver.h"
#include "platform/desktop_device.h"

// The handler on the whole body turns a `std::exception` from the setup or the driver into one
// line on standard error and exit code 1. `CLI11_PARSE` returns by itself for `--help` and wrong
// options.
int main(int argc, char** argv) try {
    using namespace marivole;

    LaunchOptions options;
    Driver::Drawing drawing = Driver::Drawing::Never;

    CLI::App app("Plays Marivole with no display, by commands from standard input.", "marivole-drive");
    app.add_option("--data-dir", options.dataFolder, "Where progress is kept; without it nothing is stored")
        ->type_name("DIR");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.screenSize = ParseScreenSize(text); }, "In pixels")
        ->type_name("WxH");
    app.add_option("--locale", options.locale, "Such as de_DE; the system's by default")->type_name("ID");
    app.add_option("--seed", options.seed, "Of the game's random numbers")->type_name("N");
    app.add_flag_callback(
        "--draw-shots", [&] { drawing = Driver::Drawing::OnlyShots; }, "Draw only what `shot` saves, which is faster");
    app.add_flag_callback(
        "--draw", [&] { drawing = Driver::Drawing::EveryFrame; }, "Draw every frame through OpenGL");
    app.footer("Commands, one a line:\n" + ListCommands());
    CLI11_PARSE(app, argc, argv);

    // Without --locale, the language is the system's, as in the game.
    const DesktopDevice device;
    // The driver is a temporary, destroyed at the end of this statement while `device` still
    // exists.
    Driver(options, drawing).ObeyAll(std::cin);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "marivole-drive: {}\n", error.what());
    return 1;
}
