#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Cutting and joining text at separators.
namespace Pelmar::Engine::Strings {

/// Every piece in order, the empty ones too: an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

std::string Join(std::span<const std::string> pieces, std::string_view separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// For names in formats and protocols, where only ASCII letters have a case.
bool EqualIgnoringAsciiCase(std::string_view left, std::string_view right);

}  // namespace Pelmar::Engine::Strings
