/*
 * Writes name and value pairs as one query string, in the order given and with repeated names
 * kept.
 */
#include "core/network/UrlExtensions.hpp"

#include "engine/data/Strings.hpp"
#include "engine/network/Uri.hpp"

namespace Pelmar::Network::UrlExtensions {

std::string ToQueryString(const std::vector<std::pair<std::string, std::string>>& parameters) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : parameters) {
        pairs.push_back(Engine::Uri::Escape(name) + '=' + Engine::Uri::Escape(value));
    }
    // Runs after escaping, when a space stands as %20.
    return Engine::Strings::ReplaceAll(Engine::Strings::Join(pairs, "&"), "%20", "+");
}

}  // namespace Pelmar::Network::UrlExtensions
