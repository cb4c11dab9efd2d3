#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// What the game takes for a link, by whichever door the platform brings it: its command line, and the socket on which
/// a later launch hands over its own. Whatever else arrives is refused whole, and only an excerpt of it is ever written
/// out.
namespace Pelmar::Social::LinkCheck {

/// The game's own links begin so.
inline constexpr std::string_view kScheme = "vorlin://";
/// In bytes.
inline constexpr std::size_t kLongestLink = 4096;

/// Why the link is refused, as the end of a sentence that begins with it, such as "is not a vorlin:// link"; none when
/// it is taken.
std::optional<std::string> Fault(std::string_view link);
/// None when the link is taken; else one line that tells why: a short, escaped excerpt of the link between quotes, then
/// its fault.
std::optional<std::string> Refusal(std::string_view link);

}  // namespace Pelmar::Social::LinkCheck
