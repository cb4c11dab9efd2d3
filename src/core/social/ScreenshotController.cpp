/*
 * Renders a camera, crops the picture to an area and encodes it as JPEG, in memory or into the
 * temporary cache folder. An empty result from CaptureJPG stands for no picture, and the saving
 * function turns it into nullopt.
 */
#include "core/social/ScreenshotController.hpp"

#include "engine/images/ImageCodec.hpp"
#include "engine/network/Uri.hpp"
#include "engine/rendering/Camera.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/storage/Paths.hpp"

namespace Pelmar::Social::ScreenshotController {

Engine::Bytes CaptureJPG(const Engine::Camera& camera, Rect area, int quality) {
    // Written as a negation so that a NaN size is refused too. A width of 0.5 would be cut to 0
    // pixels below.
    if (!(area.width >= 1 && area.height >= 1)) return {};
    const Engine::Bitmap view = camera.Render()->ReadPixels();
    const Engine::Bitmap picture = view.Crop(static_cast<int>(area.x), static_cast<int>(area.y),
                                             static_cast<int>(area.width), static_cast<int>(area.height));
    return Engine::ImageCodec::EncodeJpeg(picture, quality);
}

std::optional<std::string> CaptureJPGAndSaveToDisk(std::string_view filename, const Engine::Camera& camera, Rect area,
                                                   int quality) {
    const std::string path = Engine::Paths::Join(Engine::Paths::TemporaryCache(), filename);
    const Engine::Bytes picture = CaptureJPG(camera, area, quality);
    if (!Log::Assert(!picture.empty(), "There is no picture to save as {}", filename)) return std::nullopt;
    // The system may have removed the cache folder since the game started.
    if (!Engine::Files::CreateFolder(Engine::Paths::TemporaryCache()).OrLog()) return std::nullopt;
    if (!Engine::Files::Write(path, picture).OrLog()) return std::nullopt;
    // Escaped only for the caller; the file itself is written under the plain path.
    return Engine::Uri::EscapePath(path);
}

}  // namespace Pelmar::Social::ScreenshotController
