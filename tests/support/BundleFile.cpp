/*
 * Writes a zip archive whose entries are stored without compression, replacing the file if it
 * exists.
 */
#include "support/BundleFile.hpp"

#include <zip.h>

#include <stdexcept>

namespace Pelmar::Testing {

void WriteBundleFile(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries) {
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (zip == nullptr) throw std::runtime_error("cannot create " + path);
    for (const auto& [name, content] : entries) {
        // The final 0 of zip_source_buffer leaves the bytes with the caller: libzip reads them in
        // zip_close, so `entries` must stay unchanged until then.
        const zip_int64_t index =
            zip_file_add(zip, name.c_str(), zip_source_buffer(zip, content.data(), content.size(), 0), 0);
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    if (zip_close(zip) != 0) throw std::runtime_error("cannot write " + path);
}

}  // namespace Pelmar::Testing
