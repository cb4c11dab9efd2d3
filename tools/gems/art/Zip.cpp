/*
 * Wraps libzip for writing a whole bundle at once and for reading a single entry. Both functions
 * open an archive whose owner discards it on leaving, so an exception halfway drops pending
 * changes, and both turn libzip's error results into exceptions through Require().
 */
#include "gems/art/Zip.hpp"

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace Pelmar::Tools::Zip {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Archive Open(const std::string& path, int flags) {
    Archive archive(zip_open(path.c_str(), flags, nullptr), zip_discard);
    if (!archive) throw std::runtime_error("Cannot open " + path);
    return archive;
}

void Require(bool succeeded, const Archive& archive, const std::string& subject) {
    if (!succeeded) throw std::runtime_error(subject + ": " + zip_strerror(archive.get()));
}

}  // namespace

void Write(const std::string& path, const std::map<std::string, std::string>& entries) {
    // A DOS date holds the years since 1980 above bit 8, the month from bit 5 and the day below,
    // so this is 1 January 1980.
    constexpr zip_uint16_t kEarliestDosDate = (1 << 5) | 1;
    Archive archive = Open(path, ZIP_CREATE | ZIP_TRUNCATE);
    for (const auto& [name, bytes] : entries) {
        // The final 0 leaves the bytes in the caller's hands. libzip reads them only on closing,
        // so the entries must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source, 0);
        // The archive owns the source only once it has been added; after a failure it must be
        // freed here, before Require() throws.
        if (index < 0) zip_source_free(source);
        Require(index >= 0, archive, name);
        zip_set_file_compression(archive.get(), index, ZIP_CM_STORE, 0);
        zip_file_set_dostime(archive.get(), index, 0, kEarliestDosDate, 0);
    }
    // The file is written here. If that fails the archive still exists, and its owner discards it
    // as the exception leaves.
    Require(zip_close(archive.get()) == 0, archive, path);
    static_cast<void>(archive.release());  // closing has freed it
}

std::string Read(const std::string& path, const std::string& entry) {
    const Archive archive = Open(path, ZIP_RDONLY);
    zip_stat_t status;
    Require(zip_stat(archive.get(), entry.c_str(), 0, &status) == 0, archive, entry);
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen(archive.get(), entry.c_str(), 0),
                                                                  zip_fclose);
    std::string bytes(status.size, '\0');
    // Fewer bytes than the entry's stated size count as a failure, so a partial entry is not
    // returned.
    Require(file && zip_fread(file.get(), bytes.data(), bytes.size()) == std::ssize(bytes), archive, entry);
    return bytes;
}

}  // namespace Pelmar::Tools::Zip
