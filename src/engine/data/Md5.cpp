/*
 * Hashes the bytes in one call to libcrypto and spells out the digest in hexadecimal.
 */
#include "engine/data/Md5.hpp"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

#include <array>
#include <stdexcept>

namespace Pelmar::Engine {

std::string Md5(ByteView data) {
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    if (EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("This system's libcrypto does not offer MD5");
    }
    // Two digits a byte, with a leading zero: 10 gives "0a".
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace Pelmar::Engine
