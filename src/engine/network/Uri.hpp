#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Addresses and their percent-encoding.
namespace Pelmar::Engine::Uri {

/// Encodes everything but letters, digits and "-._~".
std::string Escape(std::string_view text);
/// As `Escape`, keeping the "/".
std::string EscapePath(std::string_view path);
std::string Unescape(std::string_view text);

/// What stands before the first ":", in lower case; empty when the text does not begin with a scheme.
std::string Scheme(std::string_view address);

/// The "file://" address of an absolute path.
std::string FromPath(std::string_view path);
bool IsFile(std::string_view address);
/// The path that a file address names, without its query; none for any other address.
std::optional<std::string> ToPath(std::string_view address);

}  // namespace Pelmar::Engine::Uri
