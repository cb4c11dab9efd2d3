/*
 * Makes textures whose content waits as a source, a drawing or patches until the GPU takes it.
 * Bitmaps and PNG files pass through `CreateDeferred`, which stores a function that gives the
 * pixels later; `FromPass` records one material pass and hands it to `FromDrawing`. `Update`
 * queues patches on top of whatever is waiting.
 */
#include "engine/graphics/Texture.hpp"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <utility>

#include "engine/gpu/Gpu.hpp"
#include "engine/graphics/DrawContext.hpp"
#include "engine/images/ImageCodec.hpp"
#include "engine/tasks/Workers.hpp"

namespace Pelmar::Engine {
namespace {

std::uint32_t NextTextureId() {
    // Atomic because `DecodeAsync` also creates textures on workers. Counting up before returning
    // makes the first id 1.
    static std::atomic<std::uint32_t> last = 0;
    return ++last;
}

}  // namespace

// A side of 0 or less becomes 1, so dividing by the size is always possible.
Texture::Texture(PixelSize size, Sampling sampling)
    : id_(NextTextureId()), size_{std::max(size.width, 1), std::max(size.height, 1)}, sampling_(sampling) {}

Texture::~Texture() = default;

TexturePtr Texture::Create(Bitmap pixels, Sampling sampling) {
    std::vector<Bitmap> layers;
    // An empty bitmap becomes a single pixel of the same format, so that the texture has a layer
    // to show.
    layers.push_back(pixels.Empty() ? Bitmap(1, 1, pixels.Format()) : std::move(pixels));
    TexturePtr texture = CreateArray(std::move(layers), sampling);
    // `CreateArray` has marked it as an array, which `Update` would refuse.
    texture->isArray_ = false;
    return texture;
}

TexturePtr Texture::CreateArray(std::vector<Bitmap> layers, Sampling sampling) {
    if (layers.empty()) throw std::invalid_argument("A texture array needs a layer");
    TexturePtr texture = CreateDeferredArray(layers[0].Size(), static_cast<int>(layers.size()), {}, sampling);
    // Format and opacity are known here, unlike for other deferred textures, and must be read
    // before the layers are moved into the source.
    texture->format_ = layers[0].Format();
    texture->opaque_ = std::ranges::all_of(layers, &Bitmap::IsOpaque);
    // Each layer is moved out when asked for, so it can be fetched only once.
    texture->pending_.source = [held = std::move(layers)](int layer) mutable { return std::move(held[layer]); };
    return texture;
}

TexturePtr Texture::CreateDeferred(PixelSize size, Source source, Sampling sampling) {
    // The constructor is private, which rules out `std::make_shared`.
    TexturePtr texture(new Texture(size, sampling));
    texture->pending_.source = std::move(source);
    return texture;
}

TexturePtr Texture::CreateDeferredArray(PixelSize size, int layerCount, Source source, Sampling sampling) {
    TexturePtr texture = CreateDeferred(size, std::move(source), sampling);
    texture->isArray_ = true;
    texture->layerCount_ = std::max(layerCount, 1);
    return texture;
}

TexturePtr Texture::FromPng(Bytes file, Sampling sampling) {
    const std::optional<PixelSize> size = ImageCodec::MeasurePng(file);
    if (!size) return nullptr;
    // The function keeps the encoded file until the pixels are wanted. If decoding then fails it
    // gives an empty bitmap.
    return CreateDeferred(
        *size, [png = std::move(file)](int) { return ImageCodec::Decode(png).value_or(Bitmap()); }, sampling);
}

void Texture::DecodeAsync(Bytes file, std::function<void(TexturePtr)> done, Sampling sampling) {
    Workers::RunThen(
        [encoded = std::move(file), sampling]() -> TexturePtr {
            std::optional<Bitmap> pixels = ImageCodec::Decode(encoded);
            return pixels ? Create(std::move(*pixels), sampling) : nullptr;
        },
        std::move(done));
}

TexturePtr Texture::FromDrawing(DrawList drawing, PixelSize size) {
    TexturePtr texture(new Texture(size, {}));
    // Has to be read before the drawing is moved away on the next line.
    texture->opaque_ = drawing.background.a == 255;
    texture->pending_.drawing = std::make_shared<const DrawList>(std::move(drawing));
    return texture;
}

TexturePtr Texture::FromPass(const TexturePtr& source, const Material& material, int pass, PixelSize size) {
    DrawList drawing;
    DrawContext(drawing, {}, size, Color::Clear()).AddPass({source.get(), &material}, pass);
    TexturePtr texture = FromDrawing(std::move(drawing), size);
    // `FromDrawing` judged by the background, but here the shader's promise about its alpha
    // decides.
    texture->opaque_ = material.GetShader().IsOpaque();
    return texture;
}

void Texture::Update(int x, int y, Bitmap patch) {
    // In a texture 64 wide, a patch 16 wide fits at x = 48 but not at 49.
    const bool fits = x >= 0 && y >= 0 && x + patch.Width() <= Width() && y + patch.Height() <= Height();
    if (isArray_ || patch.Format() != format_ || !fits) throw std::invalid_argument("A patch does not fit its texture");
    if (patch.Empty()) return;
    // A patch of the full size can only fit at (0, 0), so it hides the patches queued before it.
    if (patch.Size() == size_) pending_.patches.clear();
    // Opacity can be lost but not regained, even when a later patch covers everything.
    opaque_ = opaque_ && patch.IsOpaque();
    pending_.patches.push_back({x, y, std::move(patch)});
    ++version_;
}

Bitmap Texture::ReadPixels(int layer) const {
    return Gpu::Current().Read(*this, layer);
}

}  // namespace Pelmar::Engine
