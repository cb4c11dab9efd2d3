#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// UTF-8 text counted in characters (code points) and not in bytes. A malformed byte reads as U+FFFD.
namespace Pelmar::Engine::Unicode {

std::size_t Length(std::string_view text);

/// Up to `count` characters, from the character at `start`.
std::string_view Substring(std::string_view text, std::size_t start, std::size_t count = std::string_view::npos);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

/// The text without the white space at its two ends.
std::string_view Trim(std::string_view text);

bool EqualIgnoringCase(std::string_view left, std::string_view right);

/// Whether every byte belongs to a well-formed character.
bool IsWellFormed(std::string_view text);
/// Whether the text holds a control character, such as a NUL, an escape or a line break.
bool HasControl(std::string_view text);
/// Text from outside, made fit for one line of the log: at most `characters` characters of it, then "…" when there is
/// more, with control and format characters, backslashes and malformed bytes written as escapes.
std::string Excerpt(std::string_view text, std::size_t characters = 64);

}  // namespace Pelmar::Engine::Unicode
