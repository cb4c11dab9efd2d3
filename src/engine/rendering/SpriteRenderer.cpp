/*
 * Draws the sprite in a local rectangle around the object's origin, which the transform places in
 * the world.
 */
#include "engine/rendering/SpriteRenderer.hpp"

#include "engine/graphics/DrawContext.hpp"
#include "engine/scene/Transform.hpp"

namespace Pelmar::Engine {

Vec2 SpriteRenderer::Size() const {
    return size_.value_or(sprite_ ? sprite_->Size() : Vec2{0, 0});
}

Rect SpriteRenderer::Bounds() const {
    return GetTransform().LocalToWorld().MapBounds(Rect::FromCenter({0, 0}, Size()));
}

void SpriteRenderer::Draw(DrawContext& context) {
    // At an alpha of zero or less nothing is submitted, whatever the material.
    if (!sprite_ || color_.a <= 0) return;
    context.AddSprite(*sprite_, mode_, GetTransform().LocalToWorld(), Rect::FromCenter({0, 0}, Size()), color_,
                      material_.get());
}

}  // namespace Pelmar::Engine
