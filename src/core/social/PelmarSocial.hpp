#pragma once

#include <string>
#include <string_view>

#include "engine/math/Rect.hpp"

namespace Pelmar::Engine {
class Camera;
}

/// Hands texts and pictures to the system's share sheet, and opens store pages.
namespace Pelmar::Social::PelmarSocial {

void ShareText(const std::string& text);
/// `path` is absolute and percent-encoded.
void ShareLocalSavedFile(const std::string& path);
/// Shares nothing when the picture cannot be saved.
void ScreenCaptureAndShare(std::string_view filename, const Engine::Camera& camera, Rect area);
/// This platform shares the first address alone.
void ShareURL(const std::string& url1, const std::string& url2, const std::string& text);

void OpenVorlinApp();
void OpenVorlinKalderApp();
/// Shares the text followed by the sister app's two store pages.
void ShareVorlinKalderStoreLinks(std::string_view text);

}  // namespace Pelmar::Social::PelmarSocial
