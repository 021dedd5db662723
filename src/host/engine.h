#pragma once

namespace marivole {

/// The main loop's body. Whoever owns the loop (the game, the driver, a test) calls `Step` once per fixed step.
struct Engine {
    /// Whether a step ends in pixels. The game cannot tell: render-time notices are given either way.
    enum class Picture { Draw, Skip };

    static void Step(Picture picture = Picture::Draw);

    /// Tells every running component, once per change, and stores the preferences.
    static void SetPaused(bool paused);
    static bool paused();
    /// Sends the pause, then the quit.
    static void Quit();

    /// Destroys the scene and returns all run-long state to its initial values, ready for another launch.
    static void Reset();
};

}  // namespace marivole
