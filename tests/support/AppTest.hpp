#pragma once

#include "support/GameTest.hpp"
#include "support/HeadlessApp.hpp"

namespace Pelmar::Testing {

/// The fixture for tests that run the real app; they begin with `Launch()`.
class AppTest : public ::testing::Test, protected WithLog, public HeadlessApp {
protected:
    using HeadlessApp::HeadlessApp;
};

}  // namespace Pelmar::Testing
