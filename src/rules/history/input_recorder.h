#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>

#include "rules/input/the_input.h"

namespace marivole {

/// An accepted input, and the level time at which it was accepted.
struct InputEvent {
    float time = 0;
    TheInput::InputData data;
};

/// The accepted inputs of a level. It can also be filled from a replay file, for the controller's replay mode.
class InputRecorder {
public:
    static constexpr int VERSION = 1;

    std::deque<InputEvent> replayQueue;

    /// The replay file that belongs to a level file.
    static std::string GetHintPath(std::string_view levelPath);
    static std::string GetHintPathAbsolute(std::string_view levelPath);

    /// A file that is missing, of another version or malformed changes nothing.
    bool Load(std::string_view levelPath);
    bool LoadFromMemory(std::span<const std::uint8_t> bytes);
    /// Replays are only ever read.
    void Save(std::string_view /*levelPath*/) const {}

    bool BetterThan(const InputRecorder& other) const { return replayQueue.size() < other.replayQueue.size(); }
};

}  // namespace marivole
