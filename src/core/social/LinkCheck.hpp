#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// The links that the game takes, by either door: its command line, and the socket on which a later launch hands over
/// its own. Whatever else arrives is refused whole, and only an excerpt of it is ever written out.
namespace Pelmar::Engine::LinkCheck {

inline constexpr std::string_view kScheme = "vorlin://";
/// In bytes.
inline constexpr std::size_t kLongestLink = 4096;

/// Why the link is refused, as the end of a sentence that begins with it, such as "is not a vorlin:// link"; none when
/// it is taken.
std::optional<std::string> Fault(std::string_view link);
/// One line that tells why: a short, escaped excerpt of the link between quotes, then its fault.
std::string Refusal(std::string_view link, std::string_view fault);

}  // namespace Pelmar::Engine::LinkCheck
