#pragma once

#include <string>
#include <utility>

namespace Pelmar::Vorlin {

/// Where an image is, and the image to show in its place while it is missing or does not decode, as a picture's own
/// preview stands in for a creation's.
struct ImageSource {
    // Implicit, so that an address alone is a source without a stand-in.
    ImageSource(std::string at, std::string standIn = {}) : address(std::move(at)), fallback(std::move(standIn)) {}

    bool operator==(const ImageSource&) const = default;

    std::string address;
    /// Empty when there is none.
    std::string fallback;
};

}  // namespace Pelmar::Vorlin
