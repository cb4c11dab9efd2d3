#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "app/data/images/ImageSource.hpp"
#include "core/patterns/Singleton.hpp"
#include "engine/routines/Routine.hpp"
#include "engine/runtime/Handle.hpp"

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
/// the callback runs even when the target is gone, so `Guard` it. An image that arrives but does not decode is treated
/// as missing, with one warning for its address in a run, and the source's stand-in is shown when it has one.
class ImageProvider final : public Singleton<ImageProvider> {
public:
    using Callback = std::function<void()>;
    using TextureHandler = std::function<void(const std::shared_ptr<Engine::Texture>&)>;

    /// Each shows the image in its target and enables that.
    void Load(ImageSource source, Engine::Image& image, Callback callback = {});
    void Load(ImageSource source, Engine::RawImage& rawImage, Callback callback = {});
    void Load(ImageSource source, Engine::SpriteRenderer& renderer, Callback callback = {});
    void Load(ImageSource source, TextureHandler textureHandler);

    /// Drops the loads under way for a target that is about to show something else.
    void Cancel(const Engine::Component& target);

private:
    /// Shared by the loads of one source for one target.
    struct Request {
        ImageSource source;
        /// None for a load that only hands the texture over.
        std::optional<Handle<const Engine::Component>> target;
        bool dropped = false;

        /// Cancelled, or its target has gone: what is not read yet is not read, and nothing is decoded.
        bool IsDropped() const { return dropped || (target && !*target); }
    };
    struct Loaded {
        std::shared_ptr<Engine::Texture> texture;
        /// Something arrived, and it is no image.
        bool damaged = false;
    };

    template <class Target>
    void LoadInto(ImageSource source, Target& target, Callback callback);
    std::shared_ptr<Request> RequestFor(const Engine::Component& target, ImageSource source);

    static Routine Fetch(std::shared_ptr<const Request> request, TextureHandler textureHandler);
    /// From the disk cache when it has a copy, else from the address itself.
    static Routine LoadAddress(std::string address, const Request& request, Loaded& loaded);
    static Routine LoadUri(std::string from, std::string address, const Request& request, bool addToDiskcache,
                           Loaded& loaded);
    void WarnOfDamage(const ImageSource& source, bool showsFallback);

    /// By the key of the target's id.
    std::map<std::uint64_t, std::weak_ptr<Request>> requests_;
    /// The addresses that have been warned of.
    std::set<std::string> damaged_;
};

/// These two hide the target until its image has arrived.
namespace TextureImageExtensions {
void LoadURI(Engine::RawImage& rawImage, ImageSource source, ImageProvider::Callback callback = {});
}
namespace ImageExtensions {
void LoadURI(Engine::Image& image, ImageSource source, ImageProvider::Callback callback = {});
}

}  // namespace Pelmar::Vorlin
