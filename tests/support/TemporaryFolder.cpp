#include "support/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include "engine/data/Guid.hpp"

namespace Pelmar::Testing {

// The blank makes every test also check that paths survive being turned into addresses.
TemporaryFolder::TemporaryFolder() : path_(Engine::Paths::Join(::testing::TempDir(), "vorlin " + Engine::NewGuid())) {
    Engine::Files::CreateFolder(path_).OrThrow();
}

TemporaryFolder::~TemporaryFolder() {
    EXPECT_EQ(Engine::Files::DeleteFolder(path_).error, "");
}

void TemporaryFolder::UseAsDataFolder() const {
    const Engine::Folders folders = Engine::Folders::Locate(path_);
    folders.Prepare().OrThrow();
    Engine::Paths::Use(folders);
}

}  // namespace Pelmar::Testing
