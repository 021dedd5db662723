/*
 * Puts each test between two resets of the engine and collects what is logged meanwhile, with
 * errors also in a list of their own. Time passes only as the test steps the engine, without
 * drawing. Errors still in that list at the end fail the test.
 */
#include "support/host_test.h"

#include <algorithm>
#include <utility>

#include "host/core/log.h"
#include "host/core/strings.h"
#include "host/core/time.h"
#include "host/engine.h"

namespace marivole {

HostTest::HostTest() {
    Engine::Reset();
    Log::Redirect([this](Log::Level level, std::string_view line) {
        _lines.emplace_back(line);
        if (level == Log::Level::Error) _errors.emplace_back(line);
    });
}

HostTest::~HostTest() {
    Engine::Reset();
    // The receiver holds `this`, so it must go before the fixture does. The reset comes first so
    // that errors logged during it still count.
    Log::Redirect({});
    for (const std::string& error : _errors) ADD_FAILURE() << "An error was logged: " << error;
}

void HostTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Engine::Step(Engine::Picture::Skip);
}

void HostTest::RunSeconds(float seconds) {
    // Rounding keeps a quotient just below 60 from giving 59 frames.
    RunFrames(static_cast<int>(std::lround(seconds / Time::kStep)));
}

bool HostTest::RunUntil(const std::function<bool()>& done, float limit) {
    const float end = Time::real() + limit;
    // The condition is asked before the time, so one that already holds runs no frame.
    while (!done()) {
        if (Time::real() >= end) return false;
        RunFrames();
    }
    return true;
}

bool HostTest::Logged(std::string_view text) const {
    return std::ranges::any_of(_lines, [text](const std::string& line) { return Contains(line, text); });
}

std::vector<std::string> HostTest::TakeErrors() {
    return std::exchange(_errors, {});
}

::testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance) {
    if (glm::distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << fmt::format("({}, {}, {}) is not near ({}, {}, {})", actual.x, actual.y,
                                                        actual.z, expected.x, expected.y, expected.z);
}

}  // namespace marivole
