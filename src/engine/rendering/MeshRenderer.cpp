/*
 * Submits the mesh with its object's transform and this renderer's own property values.
 */
#include "engine/rendering/MeshRenderer.hpp"

#include "engine/scene/Transform.hpp"

namespace Pelmar::Engine {

void MeshRenderer::Draw(DrawContext& context) {
    context.AddMesh(mesh_, GetTransform().LocalToWorld(), material_.get(), &properties_, triangleCount_, reach_);
}

}  // namespace Pelmar::Engine
