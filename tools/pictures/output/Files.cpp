/*
 * Reads and writes whole files as raw bytes and hashes bytes with MD5.
 */
#include "pictures/output/Files.hpp"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Pelmar::Tools::Pictures {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    // Copying an empty file sets the failure flag of `bytes`, which is not consulted, so the
    // result is an empty string.
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    const std::filesystem::path draft = path.string() + ".part";
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    // Closing flushes what is still buffered, so the check must come after it to notice a full
    // disk. Only a complete draft is then renamed over the old file.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
    std::filesystem::rename(draft, path);
}

std::string Md5(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    // Two digits a byte, so 10 becomes "0a" and the text has 32 characters.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace Pelmar::Tools::Pictures
