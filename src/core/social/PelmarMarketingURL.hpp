#pragma once

/// The product's web site and store pages. They lie under a reserved domain until the product has its own.
namespace Pelmar::Social::PelmarMarketingURL {

inline constexpr const char* kWebSite = "https://www.pelmar.example";
inline constexpr const char* kVorlinIOSStore = "https://www.pelmar.example/vorlin/ios";
inline constexpr const char* kVorlinAndroidStore = "https://www.pelmar.example/vorlin/android";
inline constexpr const char* kVorlinKalderIOSStore = "https://www.pelmar.example/vorlin-kalder/ios";
inline constexpr const char* kVorlinKalderAndroidStore = "https://www.pelmar.example/vorlin-kalder/android";

}  // namespace Pelmar::Social::PelmarMarketingURL
