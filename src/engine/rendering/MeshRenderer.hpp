#pragma once

#include <optional>

#include "engine/graphics/DrawContext.hpp"
#include "engine/rendering/Renderer.hpp"

namespace Pelmar::Engine {

/// Draws a mesh, placed by its object's transform, in one draw call.
class MeshRenderer : public Renderer {
public:
    const MeshPtr& GetMesh() const { return mesh_; }
    void SetMesh(MeshPtr mesh) { mesh_ = std::move(mesh); }
    const MaterialPtr& GetMaterial() const { return material_; }
    void SetMaterial(MaterialPtr material) { material_ = std::move(material); }

    /// Values for this renderer alone, in place of the material's.
    PropertyBlock& Properties() { return properties_; }
    const PropertyBlock& Properties() const { return properties_; }

    /// Leaves out the triangles after the first `count`, such as the unused end of a batch.
    void SetTriangleCount(std::size_t count) { triangleCount_ = count; }
    /// Where the material's shader places the vertices, in world units, when it moves them away from the mesh's
    /// bounds: only what may change there is drawn again. None trusts the mesh's bounds.
    void SetReach(std::optional<Rect> reach) { reach_ = reach; }

    void Draw(DrawContext& context) override;

private:
    MeshPtr mesh_;
    MaterialPtr material_;
    PropertyBlock properties_;
    std::size_t triangleCount_ = DrawContext::kWholeMesh;
    std::optional<Rect> reach_;
};

}  // namespace Pelmar::Engine
