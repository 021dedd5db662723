#pragma once

namespace marivole {

/// State that lasts for a whole run registers here how it returns to its initial value, so that one process can
/// launch the game again. Beside the statics, write:
///
///     const RunState::Resetter kReset([] { counter = 0; });
///
/// A static `Ref` needs none: it reads as null once the scene is gone.
struct RunState {
    struct Resetter {
        explicit Resetter(void (*reset)());
    };

    /// Runs every resetter, in no promised order. `Engine::Reset` calls it once the scene is destroyed.
    static void Reset();
};

}  // namespace marivole
