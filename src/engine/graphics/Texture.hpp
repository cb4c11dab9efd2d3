#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Bytes.hpp"
#include "engine/images/Bitmap.hpp"

namespace Pelmar::Engine {

struct DrawList;
class Material;
class Texture;

using TexturePtr = std::shared_ptr<Texture>;

enum class TextureFilter : std::uint8_t {
    Nearest,
    Linear,
    Mipmapped,  ///< Linear within one mipmap; for whatever may be drawn at less than half its size.
};

enum class TextureWrap : std::uint8_t { Clamp, Repeat };

struct Sampling {
    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrap = TextureWrap::Clamp;
};

/// A picture, or an array of pictures, for the GPU; (0, 0) is its bottom-left corner. It lives as long as someone holds
/// it. Nothing is uploaded, decoded or rendered until the texture is first drawn or read, and the pixels then leave
/// main memory.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// Gives the RGBA pixels of one layer, at the size that was announced. Called on the main thread.
    using Source = std::function<Bitmap(int layer)>;

    static TexturePtr Create(Bitmap pixels, Sampling sampling = {});
    /// The layers must agree in size and format.
    static TexturePtr CreateArray(std::vector<Bitmap> layers, Sampling sampling = {});
    static TexturePtr CreateDeferred(PixelSize size, Source source, Sampling sampling = {});
    static TexturePtr CreateDeferredArray(PixelSize size, int layerCount, Source source, Sampling sampling = {});

    /// From a PNG file; none when its header is damaged. Damage further in is logged when the texture first draws.
    static TexturePtr FromPng(Bytes file, Sampling sampling = {});
    /// Decodes a PNG or JPEG file on a worker. `done` runs on the main thread, with none when the file is damaged.
    static void DecodeAsync(Bytes file, std::function<void(TexturePtr)> done, Sampling sampling = {});

    /// A render target of `size` that holds the result of `drawing`.
    static TexturePtr FromDrawing(DrawList drawing, PixelSize size);
    /// A render target filled by one pass of `material`, with its present values, over `source` (which may be none).
    static TexturePtr FromPass(const TexturePtr& source, const Material& material, int pass, PixelSize size);

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// Never 0, and never that of another texture.
    std::uint32_t Id() const { return id_; }

    int Width() const { return size_.width; }
    int Height() const { return size_.height; }
    PixelSize Size() const { return size_; }
    bool IsArray() const { return isArray_; }
    int LayerCount() const { return layerCount_; }
    Sampling GetSampling() const { return sampling_; }
    /// True only when every pixel is known to hide what lies behind it.
    bool IsOpaque() const { return opaque_; }

    /// Replaces the pixels from (x, y) on. `patch` must have the texture's format and fit inside it. Not for arrays.
    void Update(int x, int y, Bitmap patch);
    /// Changes with each `Update`.
    std::uint32_t Version() const { return version_; }

    /// Reads one layer back from the GPU as RGBA, which waits for it.
    Bitmap ReadPixels(int layer = 0) const;

private:
    friend class Gpu;

    struct Patch {
        int x, y;
        Bitmap pixels;
    };
    /// What the GPU has yet to take.
    struct Pending {
        Source source;
        std::shared_ptr<const DrawList> drawing;
        std::vector<Patch> patches;
    };

    Texture(PixelSize size, Sampling sampling);

    std::string name_;
    std::uint32_t id_;
    std::uint32_t version_ = 0;
    PixelSize size_;
    int layerCount_ = 1;
    bool isArray_ = false;
    mutable bool opaque_ = false;
    PixelFormat format_ = PixelFormat::Rgba;
    Sampling sampling_;
    mutable Pending pending_;
};

}  // namespace Pelmar::Engine
