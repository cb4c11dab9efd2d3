/*
 * Makes sprites from textures, and loads them from PNG resources through a cache that belongs to
 * the runtime. `Load` and `LoadTile` both end in `LoadCachedSprite`, which makes one texture for
 * each name and wrap mode and one sprite for each border asked of it. The cache listens for the
 * release of memory and then drops the files that nothing outside it uses.
 */
#include "engine/graphics/Sprite.hpp"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "engine/runtime/FreedMemory.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/storage/Resources.hpp"

namespace Pelmar::Engine {
namespace {

/// The sprites of one picture file share a texture and differ in their borders.
struct SpriteFile {
    TexturePtr texture;
    std::vector<SpritePtr> sprites;
};

/// Keeps each file's sprites while anything holds one of them or their texture, and until the game next gives memory
/// back after the last has gone.
struct SpriteCache final : Object {
    // The wrap mode is part of the key because sampling belongs to the texture: a picture used
    // both clamped and repeated has two textures.
    std::map<std::pair<std::string, TextureWrap>, SpriteFile> files;

    SpriteCache() {
        FreedMemory::Current().Releasing.Subscribe(*this, [this] { std::erase_if(files, IsUnused); });
    }

    /// The cache alone holds the file's sprites and texture; a file that is missing is remembered as such.
    static bool IsUnused(const std::pair<const std::pair<std::string, TextureWrap>, SpriteFile>& entry) {
        const SpriteFile& file = entry.second;
        // The cache holds the texture once and each of its sprites holds it once more, so with 3
        // sprites a count of 4 means that nobody else does. Without the test for a texture, a
        // missing file would be forgotten, then looked for and logged again.
        return file.texture &&
               std::ranges::all_of(file.sprites, [](const SpritePtr& sprite) { return sprite.use_count() == 1; }) &&
               file.texture.use_count() == 1 + static_cast<long>(file.sprites.size());
    }
};

TexturePtr LoadSpriteTexture(const std::string& name, TextureWrap wrap) {
    std::optional<Bytes> file = Resources::LoadBytes("sprites/" + name + ".png");
    // Only the PNG header is examined here. A missing file and a damaged header both give no
    // texture and share one message.
    TexturePtr texture = file ? Texture::FromPng(std::move(*file), {TextureFilter::Mipmapped, wrap}) : nullptr;
    if (Log::Assert(texture != nullptr, "The sprite '{}' is missing or damaged", name)) texture->SetName(name);
    return texture;
}

Rect WholeOf(const Texture& texture) {
    return Rect::FromCorners({0, 0}, texture.Size().ToVec2());
}

SpritePtr LoadCachedSprite(const std::string& name, TextureWrap wrap, Insets border) {
    // The entry is made before loading, so a failure leaves one without a texture, and later calls
    // return none at once.
    const auto [entry, isNew] = Runtime::Get<SpriteCache>().files.try_emplace({name, wrap});
    SpriteFile& file = entry->second;
    if (isNew) file.texture = LoadSpriteTexture(name, wrap);
    if (!file.texture) return nullptr;

    // Another border on the same picture gets a sprite of its own but shares the texture.
    const auto known = std::ranges::find(file.sprites, border, &Sprite::Border);
    if (known != file.sprites.end()) return *known;
    return file.sprites.emplace_back(
        Sprite::Create(file.texture, WholeOf(*file.texture), Sprite::kPixelsPerPoint, border));
}

}  // namespace

SpritePtr Sprite::Load(std::string_view name, Insets border) {
    return LoadCachedSprite(std::string(name), TextureWrap::Clamp, border);
}

SpritePtr Sprite::LoadTile(std::string_view name) {
    // Repeating lets texture coordinates beyond 1 start the picture again, so one quad can show
    // many copies.
    return LoadCachedSprite(std::string(name), TextureWrap::Repeat, {});
}

SpritePtr Sprite::Create(const TexturePtr& texture, float pixelsPerUnit) {
    // The test must come before `WholeOf`, which reads the texture.
    return texture ? Create(texture, WholeOf(*texture), pixelsPerUnit) : nullptr;
}

SpritePtr Sprite::Create(TexturePtr texture, Rect pixelRect, float pixelsPerUnit, Insets border) {
    // The constructor reads the texture straight away, so a null one has to stop here.
    return texture ? std::make_shared<Sprite>(std::move(texture), pixelRect, pixelsPerUnit, border) : nullptr;
}

// Members are initialised in the order of their declaration: the name is read from the parameter
// before it is moved, and the UV rectangle from the member afterwards. Reordering the fields would
// break this. Pixels (64, 0) to (128, 32) of a 256 by 64 texture become (0.25, 0) to (0.5, 0.5).
Sprite::Sprite(TexturePtr texture, Rect pixelRect, float pixelsPerUnit, Insets border)
    : name_(texture->Name()),
      texture_(std::move(texture)),
      pixelRect_(pixelRect),
      uvRect_(
          Rect::FromCorners(pixelRect.Min() / texture_->Size().ToVec2(), pixelRect.Max() / texture_->Size().ToVec2())),
      pixelsPerUnit_(pixelsPerUnit),
      border_(border) {}

}  // namespace Pelmar::Engine
