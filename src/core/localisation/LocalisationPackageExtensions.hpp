#pragma once

#include <string>
#include <string_view>

#include "core/localisation/LocalizationManager.hpp"
#include "engine/text/labels/TextBlock.hpp"

namespace Pelmar::Loc {

/// The short forms that screens use; the namespace is inline, so they read `Loc::Localized("my.gems")`.
inline namespace LocalisationPackageExtensions {

/// As `LocalizationManager::Localize`, except that an empty key gives the empty text.
template <class... Args>
std::string Localized(std::string_view key, const Args&... args) {
    return key.empty() ? std::string() : LocalizationManager::Localize(key, {TermArgument(args)...});
}

inline void SetLocalizedContent(Engine::TextBlock& label, std::string_view key) {
    label.SetText(Localized(key));
}

}  // namespace LocalisationPackageExtensions
}  // namespace Pelmar::Loc
