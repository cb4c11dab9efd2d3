#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Files.hpp"

namespace Pelmar::Engine {

/// The three folders that the game uses, as absolute paths.
struct Folders {
    /// Read-only files shipped with the game: "Resources", "Bundles" and "Content".
    std::string streaming;
    /// The player's saves and preferences.
    std::string persistent;
    /// Files that the system may delete at any time.
    std::string temporaryCache;

    /// The game data beside the program or under its install prefix, and the user's XDG data and cache folders.
    /// `dataDirectory` replaces the last two. A folder that cannot be told is left empty.
    static Folders Locate(const std::optional<std::string>& dataDirectory = std::nullopt);

    /// Checks that the game data is there, and makes the other two folders and checks that they can be written.
    /// The error is one line for the player.
    FileResult Prepare() const;
};

/// Where things are in this run.
namespace Paths {

/// Called once at start-up. Until then only the streaming folder is known, and asking for another throws.
void Use(Folders folders);

const std::string& Streaming();
const std::string& Persistent();
const std::string& TemporaryCache();

/// The two parts with one separator between them.
std::string Join(std::string_view folder, std::string_view name);
/// What follows the last separator.
std::string FileName(std::string_view path);
/// Whether `name`, which may come from outside, names a file directly inside whatever folder it is joined to.
bool IsPlainFileName(std::string_view name);

}  // namespace Paths

}  // namespace Pelmar::Engine
