#pragma once

#include <string>
#include <string_view>

/// Texts as the disk cache names its files by them, and a mail address's check.
namespace Pelmar::Vorlin::StringExtensions {

/// 32 lower-case hexadecimal digits.
std::string Md5Hash(std::string_view text);
/// Whether the whole text is a bare mail address, with no display name.
bool IsValidEmail(std::string_view text);

}  // namespace Pelmar::Vorlin::StringExtensions
