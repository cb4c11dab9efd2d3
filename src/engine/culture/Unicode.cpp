/*
 * Walks UTF-8 text by code point to count, cut, decode, trim and check it, and to escape it for
 * the log. Two steppers carry the work: `NextCharacter` turns malformed input into U+FFFD, while
 * `NextOrMalformed` reports it, for the functions that must tell it from a real U+FFFD. Both need
 * an offset below the text's size, so every loop tests that first.
 */
#include "engine/culture/Unicode.hpp"

#include <fmt/format.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>

#include "engine/culture/IcuText.hpp"

namespace Pelmar::Engine::Unicode {
namespace {

/// Reads the character at `offset` and moves past it.
char32_t NextCharacter(std::string_view text, std::size_t& offset) {
    UChar32 character = 0;
    U8_NEXT_OR_FFFD(text.data(), offset, text.size(), character);
    return static_cast<char32_t>(character);
}

/// The character at `offset`, moving past it; negative for a malformed byte, which it moves past alone.
UChar32 NextOrMalformed(std::string_view text, std::size_t& offset) {
    UChar32 character = 0;
    const std::size_t start = offset;
    U8_NEXT(text.data(), offset, text.size(), character);
    // ICU may pass several bytes of a broken sequence at once. Going back to the second makes each
    // bad byte count alone: E2 82 before an "x" is reported twice, and `Excerpt` writes \xe2\x82.
    if (character < 0) offset = start + 1;
    return character;
}

/// Characters that would change how a line reads: controls, format marks such as the bidirectional overrides, and line
/// or paragraph separators.
bool IsUnprintable(UChar32 character) {
    const auto type = static_cast<UCharCategory>(u_charType(character));
    return type == U_CONTROL_CHAR || type == U_FORMAT_CHAR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR;
}

std::size_t ByteLength(std::string_view text, std::size_t characters) {
    std::size_t offset = 0;
    // Stops at the end of the text, so a count of `npos` means the rest and a start past the end
    // leaves nothing.
    for (; characters > 0 && offset < text.size(); --characters) NextCharacter(text, offset);
    return offset;
}

}  // namespace

std::size_t Length(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t offset = 0; offset < text.size(); ++length) NextCharacter(text, offset);
    return length;
}

// The result is a view into the caller's memory. In "héllo", start 1 and count 2 skip one byte and
// keep three, for "él".
std::string_view Substring(std::string_view text, std::size_t start, std::size_t count) {
    text.remove_prefix(ByteLength(text, start));
    return text.substr(0, ByteLength(text, count));
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size();) characters += NextCharacter(text, offset);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    icu::UnicodeString text;
    for (const char32_t character : characters) text.append(static_cast<UChar32>(character));
    return FromIcu(text);
}

std::string_view Trim(std::string_view text) {
    // Both ends start at the size, so a text of nothing but blanks gives an empty view. For " a b
    // " `begin` settles at 1 and `end` moves to 2 and then 4, which keeps the inner blank.
    std::size_t begin = text.size();
    std::size_t end = text.size();
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        if (u_isUWhiteSpace(static_cast<UChar32>(NextCharacter(text, offset)))) continue;
        begin = std::min(begin, start);
        end = offset;
    }
    return text.substr(begin, end - begin);
}

bool EqualIgnoringCase(std::string_view left, std::string_view right) {
    // Full case folding without a locale: "ß" equals "ss", and the device's language makes no
    // difference.
    return ToIcu(left).caseCompare(ToIcu(right), U_FOLD_CASE_DEFAULT) == 0;
}

bool IsWellFormed(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        if (NextOrMalformed(text, offset) < 0) return false;
    }
    return true;
}

bool HasControl(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        if (u_charType(NextOrMalformed(text, offset)) == U_CONTROL_CHAR) return true;
    }
    return false;
}

std::string Excerpt(std::string_view text, std::size_t characters) {
    std::string excerpt;
    std::size_t offset = 0;
    // The limit counts characters read, so escapes can make the result longer than `characters`.
    for (std::size_t count = 0; count < characters && offset < text.size(); ++count) {
        const std::size_t start = offset;
        const UChar32 character = NextOrMalformed(text, offset);
        if (character < 0) {
            excerpt += fmt::format("\\x{:02x}", static_cast<unsigned char>(text[start]));
        } else if (character == '\\') {
            // Doubled, so that a backslash in the text cannot pass for one of the escapes written
            // here.
            excerpt += "\\\\";
        } else if (IsUnprintable(character)) {
            excerpt += character < 0x80 ? fmt::format("\\x{:02x}", character) : fmt::format("\\u{{{:04x}}}", character);
        } else {
            excerpt += text.substr(start, offset - start);
        }
    }
    if (offset < text.size()) excerpt += "…";
    return excerpt;
}

}  // namespace Pelmar::Engine::Unicode
