#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "host/core/math.h"

namespace marivole {

/// A fresh host with an empty scene. The test fails if an error is logged that it does not take with `TakeErrors`.
class HostTest : public ::testing::Test {
public:
    static void RunFrames(int count = 1);
    static void RunSeconds(float seconds);
    /// Runs frames until `done` holds; false when it still does not after `limit` seconds.
    static bool RunUntil(const std::function<bool()>& done, float limit = 30);

protected:
    HostTest();
    ~HostTest() override;

    /// Whether any line logged so far, at any level, contains `text`.
    bool Logged(std::string_view text) const;
    std::vector<std::string> TakeErrors();

private:
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
};

/// For `EXPECT_TRUE(Near(a, b))`, which prints both on failure.
::testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);

}  // namespace marivole
