#include "app/data/images/ImageProvider.hpp"

#include "app/data/images/DiskCache.hpp"
#include "engine/graphics/Sprite.hpp"
#include "engine/images/ImageCodec.hpp"
#include "engine/interface/images/Image.hpp"
#include "engine/interface/images/RawImage.hpp"
#include "engine/network/Uri.hpp"
#include "engine/network/WebRequest.hpp"
#include "engine/rendering/SpriteRenderer.hpp"
#include "engine/tasks/Workers.hpp"

namespace Pelmar::Vorlin {
namespace {

/// Lists show previews at a fraction of their size.
constexpr Engine::Sampling kLoadedImageSampling{Engine::TextureFilter::Mipmapped, Engine::TextureWrap::Clamp};

Engine::Task<Engine::TexturePtr> DecodeOnWorker(Engine::Bytes file) {
    return Engine::Workers::Run([encoded = std::move(file)]() -> Engine::TexturePtr {
        std::optional<Engine::Bitmap> pixels = Engine::ImageCodec::Decode(encoded);
        return pixels ? Engine::Texture::Create(std::move(*pixels), kLoadedImageSampling) : nullptr;
    });
}

}  // namespace

template <class Target>
void ImageProvider::LoadInto(std::string address, Target& target, Callback callback) {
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
    StartRoutine(Fetch(RequestFor(target, std::move(address)), std::move(show)));
}

void ImageProvider::Load(std::string address, Engine::Image& image, Callback callback) {
    LoadInto(std::move(address), image, std::move(callback));
}

void ImageProvider::Load(std::string address, Engine::RawImage& rawImage, Callback callback) {
    LoadInto(std::move(address), rawImage, std::move(callback));
}

void ImageProvider::Load(std::string address, Engine::SpriteRenderer& renderer, Callback callback) {
    LoadInto(std::move(address), renderer, std::move(callback));
}

void ImageProvider::Load(std::string address, TextureHandler textureHandler) {
    StartRoutine(Fetch(std::make_shared<Request>(Request{std::move(address)}), std::move(textureHandler)));
}

void ImageProvider::Cancel(const Engine::Component& target) {
    const auto entry = requests_.extract(target.Id().Key());
    if (const auto request = entry ? entry.mapped().lock() : nullptr) request->dropped = true;
}

std::shared_ptr<ImageProvider::Request> ImageProvider::RequestFor(const Engine::Component& target,
                                                                  std::string address) {
    std::erase_if(requests_, [](const auto& entry) { return entry.second.expired(); });
    const std::uint64_t key = target.Id().Key();
    auto request = requests_[key].lock();
    if (request && request->address == address) return request;

    Cancel(target);
    request = std::make_shared<Request>(Request{std::move(address)});
    requests_[key] = request;
    return request;
}

Routine ImageProvider::Fetch(std::shared_ptr<const Request> request, TextureHandler textureHandler) {
    const bool remote = !Engine::Uri::IsFile(request->address);
    const std::optional<std::string> copy = remote ? DiskCache::Instance().InCache(request->address) : std::nullopt;
    Engine::TexturePtr texture;
    if (copy) {
        auto reading = LoadUri(*copy, *request, false, texture);
        co_await reading;
        if (request->dropped) co_return;
        if (!texture) DiskCache::Instance().Forget(request->address);
    }
    if (!texture) {
        auto loading = LoadUri(request->address, *request, remote, texture);
        co_await loading;
    }
    if (texture && !request->dropped) textureHandler(texture);
}

Routine ImageProvider::LoadUri(std::string source, const Request& request, bool addToDiskcache,
                               Engine::TexturePtr& texture) {
    Engine::WebQuery query{.url = std::move(source)};
    Engine::WebRequest transfer(std::move(query));
    co_await transfer;
    Engine::WebResponse& response = transfer.Response();
    // A download that nobody waits for any more is still worth keeping.
    if (!response.Succeeded() || (request.dropped && !addToDiskcache)) co_return;

    auto decoding = DecodeOnWorker(response.body);
    co_await decoding;
    texture = decoding.Result();
    if (!texture) co_return;
    texture->SetName(request.address);
    if (addToDiskcache) DiskCache::Instance().Add(request.address, std::move(response.body));
}

void TextureImageExtensions::LoadURI(Engine::RawImage& rawImage, std::string address,
                                     ImageProvider::Callback callback) {
    rawImage.SetEnabled(false);
    ImageProvider::Instance().Load(std::move(address), rawImage, std::move(callback));
}

void ImageExtensions::LoadURI(Engine::Image& image, std::string address, ImageProvider::Callback callback) {
    image.SetEnabled(false);
    ImageProvider::Instance().Load(std::move(address), image, std::move(callback));
}

}  // namespace Pelmar::Vorlin
