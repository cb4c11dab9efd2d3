#include "engine/network/Uri.hpp"

#include <fmt/format.h>

#include <charconv>

#include "engine/data/Strings.hpp"

namespace Pelmar::Engine::Uri {
namespace {

constexpr std::string_view kFilePrefix = "file://";
constexpr std::size_t kEscapeLength = 3;

bool IsAsciiLetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

bool IsAlphanumericOr(char character, std::string_view others) {
    return IsAsciiLetter(character) || (character >= '0' && character <= '9') ||
           others.find(character) != std::string_view::npos;
}

std::string EscapeAllBut(std::string_view text, std::string_view kept) {
    std::string escaped;
    for (const char character : text) {
        if (IsAlphanumericOr(character, kept)) {
            escaped += character;
        } else {
            // The cast keeps bytes above 127 from being formatted as negative numbers. A two-byte
            // character such as C3 A9 becomes "%C3%A9".
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        }
    }
    return escaped;
}

/// The byte that the text's first three characters encode, if they do.
std::optional<char> LeadingEscape(std::string_view text) {
    if (text.size() < kEscapeLength || text.front() != '%') return std::nullopt;
    unsigned char byte = 0;
    const char* end = text.data() + kEscapeLength;
    // Both digits must be used up, so "%4G" is no escape.
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
    return static_cast<char>(byte);
}

}  // namespace

std::string Escape(std::string_view text) {
    return EscapeAllBut(text, "-._~");
}

std::string EscapePath(std::string_view path) {
    return EscapeAllBut(path, "-._~/");
}

// Decodes in a single pass: "%2541" gives "%41", not "A". A "%" that starts no valid escape is
// copied as it stands, so "100%" is unchanged.
std::string Unescape(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const auto escaped = LeadingEscape(text);
        plain += escaped.value_or(text.front());
        text.remove_prefix(escaped ? kEscapeLength : 1);
    }
    return plain;
}

std::string Scheme(std::string_view address) {
    const std::size_t colon = address.find(':');
    // A colon that was found means the text is not empty, so `front()` may be read.
    if (colon == std::string_view::npos || !IsAsciiLetter(address.front())) return {};
    std::string scheme;
    for (const char character : address.substr(0, colon)) {
        // A character that no scheme may hold, such as the "/" in "a/b:c", means that the colon
        // belongs to something else.
        if (!IsAlphanumericOr(character, "+-.")) return {};
        scheme += character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
    }
    return scheme;
}

std::string FromPath(std::string_view path) {
    return std::string(kFilePrefix) + EscapePath(path);
}

bool IsFile(std::string_view address) {
    return Strings::EqualIgnoringAsciiCase(address.substr(0, kFilePrefix.size()), kFilePrefix);
}

std::optional<std::string> ToPath(std::string_view address) {
    if (!IsFile(address)) return std::nullopt;
    address.remove_prefix(kFilePrefix.size());
    std::string path = Unescape(address.substr(0, address.find_first_of("?#")));
    if (!path.starts_with('/') || path.find('\0') != std::string::npos) return std::nullopt;
    return path;
}

}  // namespace Pelmar::Engine::Uri
