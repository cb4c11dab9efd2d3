#pragma once

#include "support/FakeServices.hpp"
#include "support/RuntimeTest.hpp"
#include "support/TemporaryFolder.hpp"

namespace Pelmar::Testing {

/// A base of its own, so that the folder outlives the runtime that writes into it.
struct WithDataFolder {
    TemporaryFolder folder;
};

/// A runtime with the build's game data, an empty data folder and fake services, but no screen.
class ServicesTest : protected WithDataFolder, public RuntimeTest {
protected:
    ServicesTest() { folder.UseAsDataFolder(); }

    FakeServices fakes;
};

}  // namespace Pelmar::Testing
