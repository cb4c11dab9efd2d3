#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Pelmar::Network::UrlExtensions {

/// The parameters in the URL-encoded form format, as in "name=Ada+L%C3%A9a&age=9".
std::string ToQueryString(const std::vector<std::pair<std::string, std::string>>& parameters);

}  // namespace Pelmar::Network::UrlExtensions
