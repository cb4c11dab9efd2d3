#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/storage/Paths.hpp"

namespace Pelmar::Engine {
namespace {

constexpr const char* kFolderName = "vorlin";

bool HoldsGameData(const std::string& folder) {
    return Files::FolderExists(Paths::Join(folder, "Resources"));
}

std::string LocateGameData() {
    std::error_code error;
    const std::filesystem::path programFolder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    const std::string besideProgram = programFolder / "data";
    const std::string installed = programFolder.parent_path() / "share" / kFolderName;
    return !HoldsGameData(besideProgram) && HoldsGameData(installed) ? installed : besideProgram;
}

// The XDG rules ask that a relative path in a variable be ignored.
std::string LocateUserFolder(const char* variable, std::string_view underHome) {
    const auto isAbsolute = [](const char* path) { return path != nullptr && path[0] == '/'; };
    if (const char* base = std::getenv(variable); isAbsolute(base)) return Paths::Join(base, kFolderName);
    if (const char* home = std::getenv("HOME"); isAbsolute(home)) {
        return Paths::Join(Paths::Join(home, underHome), kFolderName);
    }
    return {};
}

}  // namespace

Folders Folders::Locate(const std::optional<std::string>& dataDirectory) {
    if (!dataDirectory) {
        return {LocateGameData(), LocateUserFolder("XDG_DATA_HOME", ".local/share"),
                LocateUserFolder("XDG_CACHE_HOME", ".cache")};
    }
    std::error_code error;
    const std::string data = std::filesystem::absolute(*dataDirectory, error);
    return {LocateGameData(), data, data.empty() ? data : Paths::Join(data, "cache")};
}

FileResult Folders::Prepare() const {
    if (!HoldsGameData(streaming)) return {"the game's data is missing from " + streaming};
    // A folder that exists but may not be written is no reason to stop: the game tells the player that it cannot
    // save, and keeps what is painted in memory.
    for (const std::string& folder : {persistent, temporaryCache}) {
        if (folder.empty()) return {"there is no folder to save in; name one with --data-dir"};
        if (FileResult created = Files::CreateFolder(folder); !created) return created;
        if (::access(folder.c_str(), X_OK) != 0) return {"cannot open " + folder};
    }
    return {};
}

}  // namespace Pelmar::Engine
