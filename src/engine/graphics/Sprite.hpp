#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/Texture.hpp"
#include "engine/math/Rect.hpp"

namespace Pelmar::Engine {

class Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

/// How a sprite fills a rectangle.
enum class SpriteMode {
    Simple,  ///< Stretched.
    Sliced,  ///< The border keeps its size, or shrinks where it does not fit; the rest is stretched.
    Tiled,   ///< Repeated at its own size from the bottom-left corner.
};

/// A rectangle of a texture with a size in world units. Its pivot is its centre.
class Sprite {
public:
    /// The density of the sprites among the resources.
    static constexpr float kPixelsPerPoint = 3;

    /// The resource "sprites/NAME.png", made from assets/sprites/NAME.svg; cached. `border` is in points.
    /// A missing sprite is logged and gives none.
    static SpritePtr Load(std::string_view name, Insets border = {});
    /// The same for a picture that repeats; tiled, it is one seamless quad.
    static SpritePtr LoadTile(std::string_view name);

    /// The whole texture; none without one.
    static SpritePtr Create(const TexturePtr& texture, float pixelsPerUnit = kPixelsPerPoint);
    static SpritePtr Create(TexturePtr texture, Rect pixelRect, float pixelsPerUnit, Insets border = {});

    Sprite(TexturePtr texture, Rect pixelRect, float pixelsPerUnit, Insets border);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const TexturePtr& GetTexture() const { return texture_; }
    const Rect& PixelRect() const { return pixelRect_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    /// The sprite's part of the texture, from 0 to 1.
    const Rect& UvRect() const { return uvRect_; }
    /// Both in world units.
    Vec2 Size() const { return pixelRect_.Size() / pixelsPerUnit_; }
    const Insets& Border() const { return border_; }

private:
    std::string name_;
    TexturePtr texture_;
    Rect pixelRect_;
    Rect uvRect_;
    float pixelsPerUnit_;
    Insets border_;
};

}  // namespace Pelmar::Engine
