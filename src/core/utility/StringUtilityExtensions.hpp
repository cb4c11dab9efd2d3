#pragma once

#include <string>
#include <string_view>

namespace Pelmar::Utility::StringUtilityExtensions {

/// By the rules of the device's culture.
std::string CapitalizeFirstLetter(std::string_view text);

/// What stands before the last ".", even when that is in a folder's name.
std::string WithoutFileExtension(std::string_view fileNameWithExtension);

/// What follows the last "/".
std::string WithoutPath(std::string_view path);

/// Breaks the text at `cutCount` of its spaces, into lines of similar length. Its own line breaks count as spaces, and
/// with too few spaces it comes back on one line.
std::string CleanCut(std::string_view text, int cutCount);

}  // namespace Pelmar::Utility::StringUtilityExtensions
