#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Bytes.hpp"
#include "engine/math/Rect.hpp"

namespace Pelmar::Engine {
class Camera;
}

/// Renders a camera, enabled or not, into a JPEG. An area is in the camera's pixels, from its bottom-left corner.
namespace Pelmar::Social::ScreenshotController {

/// No bytes when the area is empty.
Engine::Bytes CaptureJPG(const Engine::Camera& camera, Rect area, int quality);

/// Writes the picture into the temporary cache folder and gives its absolute path, percent-encoded. When that fails,
/// logs the cause and gives none.
[[nodiscard]] std::optional<std::string> CaptureJPGAndSaveToDisk(std::string_view filename,
                                                                 const Engine::Camera& camera, Rect area, int quality);

}  // namespace Pelmar::Social::ScreenshotController
