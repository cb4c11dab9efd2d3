/*
 * Tests a link against a fixed series of rules and words the first one it breaks; Refusal puts an
 * excerpt of the link before that fault.
 */
#include "core/social/LinkCheck.hpp"

#include <fmt/format.h>

#include "engine/culture/Unicode.hpp"

namespace Pelmar::Social::LinkCheck {

std::optional<std::string> Fault(std::string_view link) {
    // The length comes first, so the later scans never run over more than 4096 bytes.
    if (link.size() > kLongestLink) return fmt::format("is longer than {} bytes", kLongestLink);
    if (!Engine::Unicode::IsWellFormed(link)) return "is not UTF-8 text";
    if (Engine::Unicode::HasControl(link)) return "holds a control character";
    if (!link.starts_with(kScheme)) return fmt::format("is not a {} link", kScheme);
    return std::nullopt;
}

std::optional<std::string> Refusal(std::string_view link) {
    const std::optional<std::string> fault = Fault(link);
    if (!fault) return std::nullopt;
    return fmt::format("'{}' {}", Engine::Unicode::Excerpt(link), *fault);
}

}  // namespace Pelmar::Social::LinkCheck
