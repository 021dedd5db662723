#pragma once

#include <algorithm>
#include <chrono>
#include <numeric>
#include <optional>
#include <vector>

#include "host/scene/entity.h"

namespace marivole {

/// Times whole frames of the running game, from one update of its own to the next, so that it sees every stage of
/// a step: input, updates, loading, drawing and destruction.
class FrameWatch : public Component {
public:
    using Clock = std::chrono::steady_clock;

    /// On an entity of its own, which no screen owns.
    static FrameWatch& Start() { return Entity::Create("FrameWatch").Add<FrameWatch>(); }

    void OnUpdate() override {
        const Clock::time_point now = Clock::now();
        if (_last) _seconds.push_back(std::chrono::duration<double>(now - *_last).count());
        _last = now;
    }

    /// Forgets the frames so far; the next one is timed from its own update.
    void Clear() {
        _seconds.clear();
        _last.reset();
    }

    const std::vector<double>& seconds() const { return _seconds; }
    double Worst() const { return _seconds.empty() ? 0 : *std::ranges::max_element(_seconds); }
    double Mean() const {
        return _seconds.empty() ? 0 : std::accumulate(_seconds.begin(), _seconds.end(), 0.0) / _seconds.size();
    }

private:
    std::optional<Clock::time_point> _last;
    std::vector<double> _seconds;
};

}  // namespace marivole
