/*
 * Turns bundle files and JSON into textures, sprites and meshes, and answers null or an empty map
 * when a file is absent or fails a check. Frames, shadows and embosses come through the bundle
 * manager, so their bundle must be loaded first; the outlines come from the resources instead.
 * `IsWhole` works on the bundle passed to it and builds the frames' file names with the same
 * helper as `LoadFrames`, so the two agree on them.
 */
#include "gems/catalogue/GemArtFiles.hpp"

#include <algorithm>

#include "engine/storage/Bundle.hpp"
#include "engine/storage/Resources.hpp"
#include "gems/catalogue/GemBundles.hpp"

namespace Pelmar::Gems::GemArtFiles {
namespace {

constexpr Engine::Sampling kMipmapped{.filter = Engine::TextureFilter::Mipmapped};

std::string FramesName(GemInfos::shape_type shape) {
    return std::string(GemInfos::ShapeName(shape)) + ".frames";
}

std::string ShadowName(GemInfos::shape_type shape) {
    return std::string(GemInfos::ShapeName(shape)) + "_shadow.png";
}

Engine::TexturePtr LoadPicture(GemBundle bundle, const std::string& name) {
    const auto asset = BundleManagerForGemsExtensions::LoadBundleAsset(bundle, name + ".png");
    return asset ? Engine::Texture::FromPng(std::move(asset->bytes), kMipmapped) : nullptr;
}

}  // namespace

// The file holds the width, the height and the frame count as 16-bit little-endian numbers, then the frames' pixels.
Engine::TexturePtr LoadFrames(GemInfos::shape_type shape) {
    constexpr std::size_t kHeaderBytes = 6;
    const std::string name(GemInfos::ShapeName(shape));
    const auto asset = BundleManagerForGemsExtensions::LoadBundleAsset(GemBundle::gems, FramesName(shape));
    if (!asset || asset->bytes.size() <= kHeaderBytes) return nullptr;

    // The low byte comes first: the bytes 0x2C 0x01 make 44 | 1 << 8 = 300. This reads
    // `asset->bytes`, so it must not be called once they are moved out below.
    const auto number = [&](int at) { return asset->bytes[at] | asset->bytes[at + 1] << 8; };
    const Engine::PixelSize size{number(0), number(2)};
    const auto frameBytes =
        static_cast<std::size_t>(size.width) * size.height * BytesPerPixel(Engine::PixelFormat::Rgba);
    // An exact match keeps the read of every frame below `kFrameCount` inside the file; a cut-off
    // or overlong file is refused.
    if (asset->bytes.size() != kHeaderBytes + GemInfos::kFrameCount * frameBytes) return nullptr;

    // The function owns the file's bytes through a pointer that its copies share, so it can still
    // run after `LoadFrames` has returned. Frame 2 begins at byte 6 + 2 * `frameBytes`.
    const auto readFrame = [file = std::make_shared<Engine::Bytes>(std::move(asset->bytes)), size,
                            frameBytes](int frame) {
        Engine::Bitmap pixels(size.width, size.height);
        std::copy_n(file->data() + kHeaderBytes + frame * frameBytes, frameBytes, pixels.Bytes().data());
        return pixels;
    };
    auto frames = Engine::Texture::CreateDeferredArray(size, GemInfos::kFrameCount, readFrame, kMipmapped);
    frames->SetName(name);
    return frames;
}

Engine::SpritePtr LoadSprite(const std::string& name) {
    constexpr float kShadowSide = 1.2f * 74;  // at the gems' reference size
    const Engine::TexturePtr texture = LoadPicture(GemBundle::gems, name);
    if (!texture) return nullptr;
    // The scale follows the picture's width: 888 pixels give 888 / 88.8 = 10 pixels per unit, so
    // pictures of different resolutions come out equally wide.
    auto sprite = Engine::Sprite::Create(texture, static_cast<float>(texture->Width()) / kShadowSide);
    sprite->SetName(name);
    return sprite;
}

SpritesByName LoadEmbosses() {
    const auto indexFile = BundleManagerForGemsExtensions::LoadBundleAsset(GemBundle::embosses, "embosses.json");
    const auto index = indexFile ? Engine::Json::Parse(indexFile->Text()) : std::nullopt;
    const Engine::TexturePtr atlas = LoadPicture(GemBundle::embosses, "embosses");
    // Neither is of use alone. `GemDB::GetEmbossSprite` takes the empty map as not yet loaded and
    // tries again at its next call.
    if (!index || !atlas) return {};

    SpritesByName sprites;
    for (const auto& [name, rect] : (*index)["sprites"].Members()) {
        const Engine::Json& box = rect;
        const auto number = [&box](std::size_t at) { return box[at].AsFloat(); };
        auto sprite = Engine::Sprite::Create(atlas, {number(0), number(1), number(2), number(3)},
                                             (*index)["pixelsPerUnit"].AsFloat());
        sprite->SetName(name);
        sprites.emplace(name, std::move(sprite));
    }
    return sprites;
}

bool IsWhole(const Engine::Bundle& gems) {
    // Reading proves only the files that are there, so the names are checked as well: a bundle
    // without one cut's shadow could still read without error.
    for (int value = 0; value < GemInfos::kShapeCount; ++value) {
        const auto shape = static_cast<GemInfos::shape_type>(value);
        if (!gems.Contains(FramesName(shape)) || !gems.Contains(ShadowName(shape))) return false;
    }
    // Each read checks the file's checksum.
    return std::ranges::all_of(gems.AssetNames(),
                               [&gems](const std::string& name) { return gems.Read(name).has_value(); });
}

Engine::MeshPtr LoadShapeMesh(GemInfos::shape_type shape) {
    const auto outlines = Engine::Resources::LoadJson("gems_outlines");
    if (!outlines) return nullptr;
    const auto& outline = (*outlines)[GemInfos::ShapeName(shape)].Items();
    if (outline.empty()) return nullptr;

    // A fan about the centre, from which the whole edge of every cut can be seen.
    std::vector<Engine::Vertex> vertices(1);
    std::vector<std::uint32_t> indices;
    const auto corners = static_cast<std::uint32_t>(outline.size());
    for (std::uint32_t corner = 0; corner < corners; ++corner) {
        const auto number = [&](std::size_t at) { return outline[corner][at].AsFloat(); };
        vertices.push_back({.position = {number(0), number(1)}});
        // Corner n is vertex n + 1, as vertex 0 is the centre. The remainder closes the fan: of 4
        // corners the last, 3, gives the triangle 0, 4, 1.
        indices.insert(indices.end(), {0, 1 + corner, 1 + (corner + 1) % corners});
    }
    return Engine::Mesh::Create(std::move(vertices), std::move(indices));
}

}  // namespace Pelmar::Gems::GemArtFiles
