/*
 * Reads, writes and manages files through POSIX calls and reports failures as values rather than
 * exceptions. Queries give an empty optional or false, while changes give a FileResult whose text
 * names the path and the system's reason. Reading goes through ReadWhole. Replacing content goes
 * through Write, which fills a temporary file beside the target and renames it, so a reader finds
 * either the old content or the new. Append alone writes in place.
 */
#include "engine/storage/Files.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/platform/system/FileDescriptor.hpp"

namespace Pelmar::Engine::Files {
namespace {

constexpr std::size_t kReadChunk = 16 << 10;
/// A file being written is named after it with this mark and six letters or digits, until it is whole.
constexpr std::string_view kPartMark = ".part-";
// mkostemp demands exactly six X at the end of its template, and IsPartOfAWrite expects as many
// characters.
constexpr std::size_t kPartLetters = 6;
constexpr long kNanosecondsPerMillisecond = 1'000'000;

FileResult Failure(std::string_view verb, const std::string& path, std::error_code cause) {
    return {fmt::format("cannot {} {}: {}", verb, path, cause.message())};
}

// Takes its reason from errno, so it must be called before anything else that may change errno.
FileResult Failure(std::string_view verb, const std::string& path) {
    return Failure(verb, path, {errno, std::generic_category()});
}

// Follows links: a link to a file is described as that file, and a dangling one as missing.
std::optional<struct stat> StatusOf(const std::string& path) {
    struct stat status;
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return status;
}

DateTime UtcTime(const timespec& time) {
    // Rounds down to the millisecond. The nanoseconds count forward even before 1970, so -1 s and
    // 750,000,000 ns give -250 ms.
    return DateTime::FromEpoch(
        time.tv_sec * TimeSpan::kMillisecondsPerSecond + time.tv_nsec / kNanosecondsPerMillisecond,
        DateTime::Kind::Utc);
}

/// Up to `most` bytes.
template <class Buffer>
std::optional<Buffer> ReadWhole(const std::string& path, std::size_t most = SIZE_MAX) {
    // Without O_NONBLOCK, opening a named pipe that has no writer would hang here, before the
    // check below can turn it away.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status;
    // Asks the open descriptor and not the path, so the answer is about the very file that will be
    // read.
    if (!file || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

    // One byte to spare, so that the read which finds the end needs no larger buffer.
    Buffer content(std::min(static_cast<std::size_t>(status.st_size) + 1, most), 0);
    std::size_t filled = 0;
    while (filled < most) {
        // Reached when a file holds more than its stated size, as when it grows meanwhile or the
        // system states 0. With `most` at 4 and a file of 10 bytes, the buffer is 4 and the loop
        // ends once it is full.
        if (filled == content.size()) content.resize(std::min(filled + kReadChunk, most));
        const ssize_t count = ::read(file.Get(), content.data() + filled, content.size() - filled);
        if (count == 0) break;
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) filled += static_cast<std::size_t>(count);
    }
    content.resize(filled);
    return content;
}

// The system may take only part of the content or be interrupted by a signal, so this goes on with
// the rest until nothing is left.
bool WriteWhole(const FileDescriptor& file, ByteView content) {
    while (!content.empty()) {
        const ssize_t count = ::write(file.Get(), content.data(), content.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) content = content.subspan(static_cast<std::size_t>(count));
    }
    return true;
}

// A rename survives a power cut only once its folder has been flushed.
bool FlushFolderOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    const FileDescriptor folder(::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // EINVAL means that the file system cannot flush a folder at all, which is not held against
    // the write.
    return folder && (::fsync(folder.Get()) == 0 || errno == EINVAL);
}

bool IsPartOfAWrite(std::string_view name) {
    const std::size_t mark = name.rfind(kPartMark);
    // "save.json.part-Ab3dE9" is such a name. ".part-Ab3dE9" is not, since no file name stands
    // before the mark.
    if (mark == std::string_view::npos || mark == 0) return false;
    const std::string_view letters = name.substr(mark + kPartMark.size());
    return letters.size() == kPartLetters &&
           std::ranges::all_of(letters, [](char letter) { return std::isalnum(static_cast<unsigned char>(letter)); });
}

/// Whether the folder, or one on the way to it, is a link: then it lies elsewhere than its path says.
bool IsReachedThroughALink(const std::string& path) {
    std::error_code error;
    const std::filesystem::path real = std::filesystem::canonical(path, error);
    const std::filesystem::path named = std::filesystem::absolute(path, error).lexically_normal();
    // "/a/b/" keeps its last slash when normalized and then has no file name, so the parent,
    // "/a/b", is compared. A path that cannot be resolved counts as reached through a link.
    return error || real != (named.has_filename() ? named : named.parent_path());
}

template <class Iterator>
std::vector<std::string> ListWith(const std::string& folder) {
    std::vector<std::string> paths;
    std::error_code error;
    // An error ends the walk and leaves what was found so far, so a missing folder gives an empty
    // list.
    for (Iterator entry(folder, error); !error && entry != Iterator(); entry.increment(error)) {
        // Kept apart from `error`, so that an entry which cannot be examined is passed over
        // without ending the walk.
        std::error_code ignored;
        if (entry->is_regular_file(ignored)) paths.push_back(entry->path().string());
    }
    // The system lists entries in no particular order; sorting makes the result repeatable.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace

bool Exists(const std::string& path) {
    const auto status = StatusOf(path);
    return status && S_ISREG(status->st_mode);
}

bool FolderExists(const std::string& path) {
    const auto status = StatusOf(path);
    return status && S_ISDIR(status->st_mode);
}

// Uses lstat, which looks at the link itself, so a dangling link is found too.
bool IsLink(const std::string& path) {
    struct stat status;
    return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

std::optional<std::uint64_t> Size(const std::string& path) {
    const auto status = StatusOf(path);
    if (!status) return std::nullopt;
    return static_cast<std::uint64_t>(status->st_size);
}

std::optional<DateTime> LastAccessTime(const std::string& path) {
    const auto status = StatusOf(path);
    if (!status) return std::nullopt;
    return UtcTime(status->st_atim);
}

std::optional<DateTime> LastWriteTime(const std::string& path) {
    const auto status = StatusOf(path);
    if (!status) return std::nullopt;
    return UtcTime(status->st_mtim);
}

FileResult SetLastAccessTime(const std::string& path, const DateTime& utcTime) {
    const auto [seconds, milliseconds] = std::div(utcTime.SinceEpoch(), TimeSpan::kMillisecondsPerSecond);
    // UTIME_OMIT leaves the time of the last write as it is. 1234 ms becomes 1 s and 234,000,000
    // ns.
    const timespec times[] = {{seconds, milliseconds * kNanosecondsPerMillisecond}, {0, UTIME_OMIT}};
    if (::utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) return Failure("date", path);
    return {};
}

std::optional<Bytes> ReadBytes(const std::string& path) {
    return ReadWhole<Bytes>(path);
}

std::optional<std::string> ReadText(const std::string& path) {
    return ReadWhole<std::string>(path);
}

std::optional<Bytes> ReadStart(const std::string& path, std::size_t count) {
    return ReadWhole<Bytes>(path, count);
}

FileResult Write(const std::string& path, ByteView content) {
    // Lies in the same folder as the target because a rename cannot cross file systems. mkostemp
    // fills in the letters and makes the file readable by its owner only, which then holds for the
    // target too.
    std::string temporary = path + std::string(kPartMark) + std::string(kPartLetters, 'X');
    FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!file) return Failure("write", path);

    // The order matters: the content must be on the disk before the rename, or a power cut could
    // leave the name on an incomplete file.
    if (!WriteWhole(file, content) || ::fsync(file.Get()) != 0 || !file.Close() ||
        ::rename(temporary.c_str(), path.c_str()) != 0) {
        // Made before the unlink, which could overwrite errno.
        FileResult failure = Failure("write", path);
        ::unlink(temporary.c_str());
        return failure;
    }
    // The new content already stands under its name here; the failure says only that it may not
    // survive a power cut.
    if (!FlushFolderOf(path)) return Failure("flush", path);
    return {};
}

FileResult WriteText(const std::string& path, std::string_view content) {
    return Write(path, AsBytes(content));
}

FileResult Append(const std::string& path, ByteView content) {
    // O_APPEND puts each write at the current end of the file. Nothing is flushed to the disk, and
    // a failure can leave part of the content behind.
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!file || !WriteWhole(file, content) || !file.Close()) return Failure("write", path);
    return {};
}

FileResult Copy(const std::string& from, const std::string& to, IfExists ifExists) {
    if (ifExists == IfExists::Fail && StatusOf(to)) {
        return Failure("copy to", to, std::make_error_code(std::errc::file_exists));
    }
    // The whole file is held in memory, and `to` is not touched until all of it has been read.
    const auto content = ReadBytes(from);
    if (!content) return {"cannot read " + from};
    return Write(to, *content);
}

// Replaces a file that already has the new name, which the analytics journal relies on. A move to
// another file system fails.
FileResult Move(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return Failure("move", from);
    if (!FlushFolderOf(to)) return Failure("flush", to);
    return {};
}

std::string FreeName(const std::string& path) {
    std::string name = path;
    // Whatever the name holds, a dangling link included.
    struct stat status;
    // If "shot" is taken, tries "shot2", then "shot3". The number goes at the very end of the
    // path.
    for (int number = 2; ::lstat(name.c_str(), &status) == 0; ++number) name = path + std::to_string(number);
    return name;
}

FileResult Delete(const std::string& path) {
    // A file that is already gone counts as deleted.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return Failure("delete", path);
    return {};
}

// Must not run while a Write is at work in the folder, since its temporary file bears the same
// kind of name and would be deleted.
FileResult DeleteLeftoversOfWrites(const std::string& folder) {
    FileResult first;
    for (const std::string& path : List(folder, Depth::WithSubFolders)) {
        if (!IsPartOfAWrite(std::filesystem::path(path).filename().native())) continue;
        // A failure does not stop the rest; the first one is kept for the caller.
        if (FileResult deleted = Delete(path); !deleted && first) first = std::move(deleted);
    }
    return first;
}

// The names of a player's files tell of their creations, so no other user may list them.
FileResult CreateFolder(const std::string& path, Existing existing) {
    std::filesystem::path made;
    for (const std::filesystem::path& part : std::filesystem::path(path)) {
        made /= part;
        // Folders that exist already are passed over. EEXIST is also given for a plain file of
        // that name, which is why the result is checked below.
        if (::mkdir(made.c_str(), S_IRWXU) != 0 && errno != EEXIST) return Failure("create", path);
    }
    const auto status = StatusOf(path);
    if (!status || !S_ISDIR(status->st_mode)) {
        return Failure("create", path, std::make_error_code(std::errc::not_a_directory));
    }
    // One that an older game made for all to read is closed now, as far as this user may.
    const bool open = (status->st_mode & (S_IRWXG | S_IRWXO)) != 0;
    // Touches only the last folder of the path, and only if this user owns it, so shared folders
    // above it keep their rights.
    if (existing == Existing::Close && open && status->st_uid == ::geteuid() && !IsReachedThroughALink(path)) {
        // Opened without following a link, so that what is changed is what was looked at.
        const FileDescriptor folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        // Done if possible: a failure here goes unreported, because the folder exists and can be
        // used.
        if (folder) ::fchmod(folder.Get(), S_IRWXU);
    }
    return {};
}

FileResult DeleteFolder(const std::string& path) {
    std::error_code error;
    // Links inside are removed but not followed. A folder that does not exist is no error.
    std::filesystem::remove_all(path, error);
    return error ? Failure("delete", path, error) : FileResult{};
}

std::vector<std::string> List(const std::string& folder, Depth depth) {
    return depth == Depth::FolderOnly ? ListWith<std::filesystem::directory_iterator>(folder)
                                      : ListWith<std::filesystem::recursive_directory_iterator>(folder);
}

}  // namespace Pelmar::Engine::Files
