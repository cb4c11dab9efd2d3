#pragma once

#include <string>
#include <string_view>

#include "engine/storage/Paths.hpp"

namespace Pelmar::Testing {

/// A new empty folder, deleted with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return path_; }
    std::string operator/(std::string_view name) const { return Engine::Paths::Join(path_, name); }

    /// Makes this the running game's data folder, beside the game data of this build.
    void UseAsDataFolder() const;

private:
    std::string path_;
};

}  // namespace Pelmar::Testing
