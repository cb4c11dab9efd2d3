#include "engine/platform/launch/LinkCheck.hpp"

#include <fmt/format.h>

#include "engine/culture/Unicode.hpp"

namespace Pelmar::Engine::LinkCheck {

std::optional<std::string> Fault(std::string_view link) {
    if (link.size() > kLongestLink) return fmt::format("is longer than {} bytes", kLongestLink);
    if (!Unicode::IsWellFormed(link)) return "is not UTF-8 text";
    if (Unicode::HasControl(link)) return "holds a control character";
    if (!link.starts_with(kScheme)) return fmt::format("is not a {} link", kScheme);
    return std::nullopt;
}

std::string Refusal(std::string_view link, std::string_view fault) {
    return fmt::format("'{}' {}", Unicode::Excerpt(link), fault);
}

}  // namespace Pelmar::Engine::LinkCheck
