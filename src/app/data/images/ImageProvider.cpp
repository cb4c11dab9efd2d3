/*
 * Loads images by address and hands the texture to an interface image, a sprite renderer or a
 * handler. Fetch drives a load: LoadAddress tries an unsaved preview in memory, then the disk
 * cache, then the address itself, and Fetch turns to the source's fallback if that gives nothing.
 * A request ties a load to its target, so that a new source for the same target drops the older
 * load. Dropping interrupts nothing; the routines check for it between steps. When no texture is
 * found, neither the handler nor the callback runs.
 */
#include "app/data/images/ImageProvider.hpp"

#include "app/data/database/UnsavedChanges.hpp"
#include "app/data/images/DiskCache.hpp"
#include "engine/graphics/Sprite.hpp"
#include "engine/images/ImageCodec.hpp"
#include "engine/interface/images/Image.hpp"
#include "engine/interface/images/RawImage.hpp"
#include "engine/network/Uri.hpp"
#include "engine/network/WebRequest.hpp"
#include "engine/rendering/SpriteRenderer.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/tasks/Workers.hpp"

namespace Pelmar::Vorlin {
namespace {

/// Lists show previews at a fraction of their size.
constexpr Engine::Sampling kLoadedImageSampling{Engine::TextureFilter::Mipmapped, Engine::TextureWrap::Clamp};

// Takes the bytes by value so that the worker owns them. A file that does not decode gives a null
// texture.
Engine::Task<Engine::TexturePtr> DecodeOnWorker(Engine::Bytes file) {
    return Engine::Workers::Run([encoded = std::move(file)]() -> Engine::TexturePtr {
        std::optional<Engine::Bitmap> pixels = Engine::ImageCodec::Decode(encoded);
        return pixels ? Engine::Texture::Create(std::move(*pixels), kLoadedImageSampling) : nullptr;
    });
}

}  // namespace

template <class Target>
void ImageProvider::LoadInto(ImageSource source, Target& target, Callback callback) {
    // Holds a handle rather than a reference, as the target may be gone by the time the texture
    // arrives.
    auto show = [shown = Handle<Target>(&target), then = std::move(callback)](const Engine::TexturePtr& texture) {
        if (shown) {
            if constexpr (std::same_as<Target, Engine::RawImage>) {
                shown->SetTexture(texture);
            } else {
                shown->SetSprite(Engine::Sprite::Create(texture));
            }
            shown->SetEnabled(true);
        }
        if (then) then();
    };
    StartRoutine(Fetch(RequestFor(target, std::move(source)), std::move(show)));
}

void ImageProvider::Load(ImageSource source, Engine::Image& image, Callback callback) {
    LoadInto(std::move(source), image, std::move(callback));
}

void ImageProvider::Load(ImageSource source, Engine::RawImage& rawImage, Callback callback) {
    LoadInto(std::move(source), rawImage, std::move(callback));
}

void ImageProvider::Load(ImageSource source, Engine::SpriteRenderer& renderer, Callback callback) {
    LoadInto(std::move(source), renderer, std::move(callback));
}

void ImageProvider::Load(ImageSource source, TextureHandler textureHandler) {
    // Without a target the request is not entered in requests_, so Cancel cannot reach it.
    StartRoutine(Fetch(std::make_shared<Request>(Request{std::move(source)}), std::move(textureHandler)));
}

void ImageProvider::Cancel(const Engine::Component& target) {
    const auto entry = requests_.extract(target.Id().Key());
    // requests_ holds weak references, so a load that has ended locks to null and needs no flag.
    if (const auto request = entry ? entry.mapped().lock() : nullptr) request->dropped = true;
}

std::shared_ptr<ImageProvider::Request> ImageProvider::RequestFor(const Engine::Component& target, ImageSource source) {
    // Clears out loads that have ended, so that the map does not keep growing with past targets.
    std::erase_if(requests_, [](const auto& entry) { return entry.second.expired(); });
    const std::uint64_t key = target.Id().Key();
    auto request = requests_[key].lock();
    // Asking again for the same source shares the request instead of dropping the first load.
    if (request && request->source == source) return request;

    Cancel(target);
    request = std::make_shared<Request>(Request{std::move(source), Handle<const Engine::Component>(&target)});
    requests_[key] = request;
    return request;
}

// Holding the request for the whole load keeps the references to it and to its source valid, and
// its entry in requests_ alive.
Routine ImageProvider::Fetch(std::shared_ptr<const Request> request, TextureHandler textureHandler) {
    const ImageSource& source = request->source;
    Loaded loaded;
    auto loading = LoadAddress(source.address, *request, loaded);
    co_await loading;
    if (request->IsDropped()) co_return;

    // A fallback equal to the address would only repeat the failed load.
    if (!loaded.texture && !source.fallback.empty() && source.fallback != source.address) {
        Loaded standIn;
        auto falling = LoadAddress(source.fallback, *request, standIn);
        co_await falling;
        if (standIn.damaged) Instance().WarnOfDamage(ImageSource(source.fallback), false);
        loaded.texture = std::move(standIn.texture);
    }
    if (loaded.damaged) Instance().WarnOfDamage(source, loaded.texture != nullptr);
    if (loaded.texture && !request->IsDropped()) textureHandler(loaded.texture);
}

Routine ImageProvider::LoadAddress(std::string address, const Request& request, Loaded& loaded) {
    const bool remote = !Engine::Uri::IsFile(address);
    // A preview that the disk refused is shown from memory.
    const std::optional<std::string> path = remote ? std::nullopt : Engine::Uri::ToPath(address);
    if (const Engine::Bytes* refused = path ? UnsavedChanges::Current().PreviewAt(*path) : nullptr) {
        auto decoding = DecodeOnWorker(*refused);
        co_await decoding;
        loaded.texture = decoding.Result();
        // If the preview does not decode, the load goes on with the file itself.
        if (loaded.texture) {
            loaded.texture->SetName(address);
            co_return;
        }
    }
    const std::optional<std::string> copy = remote ? DiskCache::Instance().InCache(address) : std::nullopt;
    if (copy) {
        // A damaged copy is the cache's own matter: it is fetched again without a word.
        Loaded cached;
        // The copy is not written back to the cache, and its texture still bears the original
        // address.
        auto reading = LoadUri(*copy, address, request, false, cached);
        co_await reading;
        // A dropped load also leaves no texture, which must not be taken for a bad copy and make
        // the cache forget it.
        if (request.IsDropped()) co_return;
        loaded.texture = std::move(cached.texture);
        if (!loaded.texture) DiskCache::Instance().Forget(address);
    }
    if (!loaded.texture) {
        // Passing remote as addToDiskcache stores downloads but not local files.
        auto loading = LoadUri(address, address, request, remote, loaded);
        co_await loading;
    }
}

Routine ImageProvider::LoadUri(std::string from, std::string address, const Request& request, bool addToDiskcache,
                               Loaded& loaded) {
    // A download that nobody waits for any more is still worth keeping.
    if (request.IsDropped() && !addToDiskcache) co_return;
    Engine::WebQuery query{.url = std::move(from)};
    Engine::WebRequest transfer(std::move(query));
    co_await transfer;
    Engine::WebResponse& response = transfer.Response();
    if (!response.Succeeded() || (request.IsDropped() && !addToDiskcache)) co_return;

    // Decodes a copy, since the body is still needed for the cache below.
    auto decoding = DecodeOnWorker(response.body);
    co_await decoding;
    loaded.texture = decoding.Result();
    // Set only when bytes arrived but did not decode; a failed transfer leaves it false and brings
    // no warning.
    loaded.damaged = !loaded.texture;
    if (!loaded.texture) co_return;
    loaded.texture->SetName(address);
    // Only bytes that decoded get this far, and they are stored in their encoded form.
    if (addToDiskcache) DiskCache::Instance().Add(address, std::move(response.body));
}

void ImageProvider::WarnOfDamage(const ImageSource& source, bool showsFallback) {
    // insert reports false for an address already in the set, so an address is warned of once.
    if (!damaged_.insert(source.address).second) return;
    if (showsFallback) {
        Log::Warning("The image {} does not decode; {} is shown in its place", source.address, source.fallback);
    } else {
        Log::Warning("The image {} does not decode, and is not shown", source.address);
    }
}

void TextureImageExtensions::LoadURI(Engine::RawImage& rawImage, ImageSource source, ImageProvider::Callback callback) {
    // Only a loaded texture enables the image again, so it stays hidden if nothing loads.
    rawImage.SetEnabled(false);
    ImageProvider::Instance().Load(std::move(source), rawImage, std::move(callback));
}

void ImageExtensions::LoadURI(Engine::Image& image, ImageSource source, ImageProvider::Callback callback) {
    image.SetEnabled(false);
    ImageProvider::Instance().Load(std::move(source), image, std::move(callback));
}

}  // namespace Pelmar::Vorlin
