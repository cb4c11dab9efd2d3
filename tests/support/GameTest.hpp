#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>

#include "support/HeadlessGame.hpp"
#include "support/LogCapture.hpp"

namespace Pelmar {

inline void PrintTo(Color32 color, std::ostream* stream) {
    *stream << color.ToColor().ToHtml();
}

}  // namespace Pelmar

namespace Pelmar::Testing {

/// A base of its own, so that the log is also checked while the game ends.
struct WithLog {
    LogCapture log;
};

/// The fixture for whatever needs a screen, touches or files.
class GameTest : public ::testing::Test, protected WithLog, public HeadlessGame {
protected:
    using HeadlessGame::HeadlessGame;
};

/// Matches a pixel whose channels are each within `tolerance` (of 255) of `expected`.
inline ::testing::Matcher<Color32> LooksLike(Color32 expected, int tolerance = 3) {
    return ::testing::ResultOf(
        "largest channel difference from " + expected.ToColor().ToHtml(),
        [expected](Color32 pixel) {
            return std::max({std::abs(pixel.r - expected.r), std::abs(pixel.g - expected.g),
                             std::abs(pixel.b - expected.b), std::abs(pixel.a - expected.a)});
        },
        ::testing::Le(tolerance));
}

}  // namespace Pelmar::Testing
