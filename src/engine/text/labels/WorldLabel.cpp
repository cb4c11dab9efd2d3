/*
 * Draws the text with its box shifted by half its size, centring it.
 */
#include "engine/text/labels/WorldLabel.hpp"

#include "engine/scene/Transform.hpp"

namespace Pelmar::Engine {

void WorldLabel::Draw(DrawContext& context) {
    DrawText(context, GetTransform().LocalToWorld() * Affine{.origin = -boxSize_ / 2.f}, color_);
}

}  // namespace Pelmar::Engine
