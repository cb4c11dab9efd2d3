#pragma once

#include "engine/graphics/Material.hpp"
#include "engine/graphics/Sprite.hpp"
#include "engine/rendering/Renderer.hpp"

namespace Pelmar::Engine {

/// Draws a sprite in the scene, centred on its object. Without a sprite it draws nothing.
class SpriteRenderer : public Renderer {
public:
    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    /// None for the plain shader.
    const MaterialPtr& GetMaterial() const { return material_; }
    void SetMaterial(MaterialPtr material) { material_ = std::move(material); }

    SpriteMode Mode() const { return mode_; }
    void SetMode(SpriteMode mode) { mode_ = mode; }
    /// In local units: the sprite's own size, unless one has been set.
    Vec2 Size() const;
    void SetSize(Vec2 size) { size_ = size; }
    /// The axis-aligned world rectangle around the sprite.
    Rect Bounds() const;

    void Draw(DrawContext& context) override;

private:
    SpritePtr sprite_;
    MaterialPtr material_;
    Color color_;
    SpriteMode mode_ = SpriteMode::Simple;
    std::optional<Vec2> size_;
};

}  // namespace Pelmar::Engine
