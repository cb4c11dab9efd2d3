#pragma once

#include <gtest/gtest.h>

#include "engine/math/Vector.hpp"
#include "engine/runtime/Runtime.hpp"
#include "support/LogCapture.hpp"

namespace Pelmar::Testing {

/// A bare runtime, with no screen and no files, stepped at 60 frames a second.
class RuntimeTest : public ::testing::Test {
protected:
    static constexpr float kFrameSeconds = 1.f / 60;

    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) runtime.Step(kFrameSeconds);
    }
    void Advance(float seconds) { Step(RoundToInt(seconds / kFrameSeconds)); }

    LogCapture log;
    Engine::Runtime runtime;
};

}  // namespace Pelmar::Testing
