#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/culture/DateTime.hpp"
#include "engine/data/Bytes.hpp"

namespace Pelmar::Engine {

/// Whether a change to the file system was made: true, or false with the reason.
struct [[nodiscard]] FileResult {
    /// Names the path and the cause; empty on success.
    std::string error;

    explicit operator bool() const { return error.empty(); }
    /// Throws the reason as a `std::runtime_error`.
    void OrThrow() const;
    /// Logs the reason as an error. Gives whether all went well.
    bool OrLog() const;
};

/// Files and folders. These functions log nothing, throw nothing and may be called on any thread.
namespace Files {

bool Exists(const std::string& path);
bool FolderExists(const std::string& path);
/// Whether the path itself is a symbolic link, whatever it leads to.
bool IsLink(const std::string& path);
std::optional<std::uint64_t> Size(const std::string& path);
/// In UTC.
std::optional<DateTime> LastAccessTime(const std::string& path);
std::optional<DateTime> LastWriteTime(const std::string& path);
FileResult SetLastAccessTime(const std::string& path, const DateTime& utcTime);

[[nodiscard]] std::optional<Bytes> ReadBytes(const std::string& path);
[[nodiscard]] std::optional<std::string> ReadText(const std::string& path);
/// Its first bytes; fewer when it is shorter.
[[nodiscard]] std::optional<Bytes> ReadStart(const std::string& path, std::size_t count);

/// Replaces the file in one step and durably: after a failure or a crash it holds the old content or the new, whole.
/// A crash may leave the part that was being written beside it; see `DeleteLeftoversOfWrites`.
FileResult Write(const std::string& path, ByteView content);
FileResult WriteText(const std::string& path, std::string_view content);
/// Adds to the end of the file, which is made if missing. Neither atomic nor durable.
FileResult Append(const std::string& path, ByteView content);

enum class IfExists { Fail, Replace };
FileResult Copy(const std::string& from, const std::string& to, IfExists ifExists = IfExists::Fail);
/// Renames in one step and durably.
FileResult Move(const std::string& from, const std::string& to);
/// `path` when nothing has that name, and otherwise the first of `path` followed by 2, 3, ... that is free: the name
/// under which a file is set aside without replacing one set aside before.
std::string FreeName(const std::string& path);
/// A file that is already gone is no failure.
FileResult Delete(const std::string& path);
/// Deletes the parts that writes cut short by a crash have left in the folder and its sub-folders. Only while nothing
/// writes there. Gives the first failure, after trying every part. Below the folder no link to a folder is followed,
/// and a part that is a link goes alone, without what it leads to.
FileResult DeleteLeftoversOfWrites(const std::string& folder);

/// Whether `CreateFolder` leaves a folder that exists as it is, or closes it to other users when it is this user's.
/// Close only the folders that the game names, never one that the player chose. Existing parents are always kept, and
/// so is a folder reached through a link, which lies beyond the game's own.
enum class Existing { Keep, Close };
/// Makes the folder and its missing parents, each one that only this user may read or enter (0700).
FileResult CreateFolder(const std::string& path, Existing existing = Existing::Keep);
/// With everything in it.
FileResult DeleteFolder(const std::string& path);

enum class Depth { FolderOnly, WithSubFolders };
/// The paths of the files in a folder, sorted. Below the folder, links to folders are not followed.
std::vector<std::string> List(const std::string& folder, Depth depth = Depth::FolderOnly);

}  // namespace Files

}  // namespace Pelmar::Engine
