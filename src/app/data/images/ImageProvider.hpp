#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/patterns/Singleton.hpp"
#include "engine/routines/Routine.hpp"

namespace Pelmar::Engine {
class Image;
class RawImage;
class SpriteRenderer;
class Texture;
}  // namespace Pelmar::Engine

namespace Pelmar::Vorlin {

/// Loads images by file or web address, the latter through the disk cache, and decodes them off the main thread.
///
/// A load that fails calls nothing, and neither does one whose target has since been given another address. Otherwise
/// the callback runs even when the target is gone, so `Guard` it.
class ImageProvider final : public Singleton<ImageProvider> {
public:
    using Callback = std::function<void()>;
    using TextureHandler = std::function<void(const std::shared_ptr<Engine::Texture>&)>;

    /// Each shows the image in its target and enables that.
    void Load(std::string address, Engine::Image& image, Callback callback = {});
    void Load(std::string address, Engine::RawImage& rawImage, Callback callback = {});
    void Load(std::string address, Engine::SpriteRenderer& renderer, Callback callback = {});
    void Load(std::string address, TextureHandler textureHandler);

    /// Drops the loads under way for a target that is about to show something else.
    void Cancel(const Engine::Component& target);

private:
    /// Shared by the loads of one address for one target.
    struct Request {
        std::string address;
        bool dropped = false;
    };

    template <class Target>
    void LoadInto(std::string address, Target& target, Callback callback);
    std::shared_ptr<Request> RequestFor(const Engine::Component& target, std::string address);

    static Routine Fetch(std::shared_ptr<const Request> request, TextureHandler textureHandler);
    static Routine LoadUri(std::string source, const Request& request, bool addToDiskcache,
                           std::shared_ptr<Engine::Texture>& texture);

    /// By the key of the target's id.
    std::map<std::uint64_t, std::weak_ptr<Request>> requests_;
};

/// These two hide the target until its image has arrived.
namespace TextureImageExtensions {
void LoadURI(Engine::RawImage& rawImage, std::string address, ImageProvider::Callback callback = {});
}
namespace ImageExtensions {
void LoadURI(Engine::Image& image, std::string address, ImageProvider::Callback callback = {});
}

}  // namespace Pelmar::Vorlin
