/*
 * Builds batches whose quads are baked at the places of the given transforms, then hangs them
 * under a parent so that they move with it. Creation splits the transforms into runs of at most
 * one batch's capacity and returns the handles in the order of the transforms. After that the late
 * update uploads nothing but alphas, and whole batches are destroyed together, either all of them
 * or those of one parent.
 */
#include "gems/batches/GPURendererEmboss.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/rendering/MeshRenderer.hpp"
#include "engine/scene/Transform.hpp"

namespace Pelmar::Gems {

std::vector<GPURendererEmboss::GPUSprite> GPURendererEmboss::CreateEmbossFromVorlinSlotViewData(
    Engine::Transform& parent, std::span<Engine::Transform* const> transforms,
    std::span<const Engine::SpritePtr> sprites, const Engine::MaterialPtr& material, int sortingLayerIndex,
    int sortingOrder) {
    // Surplus sprites are allowed, but a null among them throws too. The check comes before any
    // batch is made, so a failure leaves nothing behind.
    if (sprites.size() < transforms.size() || std::ranges::count(sprites, nullptr) > 0) {
        throw std::invalid_argument("A slot has no emboss sprite");
    }
    std::vector<GPUSprite> handles;
    handles.reserve(transforms.size());
    // With 2500 transforms the runs hold 1000, 1000 and 500.
    for (std::size_t start = 0; start < transforms.size(); start += kEmbossCapacity) {
        const std::size_t count = std::min<std::size_t>(kEmbossCapacity, transforms.size() - start);
        // A new batch for each run, even if one of the same kind has room: a baked mesh has quads
        // for its own run alone.
        GPURendererEmboss& batch =
            CreateRenderer({material, sprites.front()->GetTexture(), sortingLayerIndex, sortingOrder});
        // Baked in world space before the parent is set; keeping the world pose then leaves the
        // quads where they were baked.
        batch.InitBakedMesh(transforms.subspan(start, count), sprites.subspan(start, count));
        batch.GetMeshRenderer()->GetTransform().SetParent(&parent, Engine::Keep::World);
        batch.parent_ = parent.Id();
        // Relies on a new batch giving out its slots in the order 0, 1, 2, so that each handle's
        // index matches its baked quad.
        for (std::size_t slot = 0; slot < count; ++slot) SetAlpha(handles.emplace_back(batch.TakeSlot()), 1);
    }
    return handles;
}

void GPURendererEmboss::SetAlpha(const GPUSprite& sprite, float alpha) {
    if (!sprite.Renderer) return;
    GPURendererEmboss& batch = *sprite.Renderer;
    batch.dataAlphas_[sprite.index].x = alpha;
    // Without this flag the next upload would compare sizes only and miss the new alpha.
    batch.alphasWritten_ = true;
}

float GPURendererEmboss::GetAlpha(const GPUSprite& sprite) {
    return sprite.Renderer ? sprite.Renderer->dataAlphas_[sprite.index].x : 0;
}

void GPURendererEmboss::DestroyAllGPUEmbossRenderers() {
    while (!Renderers().All().empty()) Renderers().RemoveRenderer(*Renderers().All().back());
}

void GPURendererEmboss::DestroyGPUEmbossRenderersOf(const Engine::Transform& parent) {
    // Runs backwards because a removal shifts the later entries; those still to be visited keep
    // their index.
    for (std::size_t index = Renderers().All().size(); index-- > 0;) {
        auto& batch = static_cast<GPURendererEmboss&>(*Renderers().All()[index]);
        if (batch.parent_ == parent.Id()) Renderers().RemoveRenderer(batch);
    }
}

Engine::MaterialPtr GPURendererEmboss::GetNewMaterialWithVisibleInsideMask() {
    auto material = Engine::Material::Create("Pelmar/GPUSprite/Emboss");
    // The batch constructor looks for this value in its shared material and, at 1, shows its
    // renderer only inside masks.
    material->SetInt(kInsideMask, 1);
    return material;
}

void GPURendererEmboss::RendererLateUpdate() {
    Upload("_Alphas_Emboss", dataAlphas_, std::exchange(alphasWritten_, false));
}

void GPURendererEmboss::InitBakedMesh(std::span<Engine::Transform* const> transforms,
                                      std::span<const Engine::SpritePtr> sprites) {
    std::vector<Engine::Vertex> vertices;
    vertices.reserve(4 * transforms.size());
    for (std::size_t slot = 0; slot < transforms.size(); ++slot) {
        const Engine::Sprite& sprite = *sprites[slot];
        for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            // The corner runs from 0 to 1 and is centred before scaling: for a sprite of 2 by 1,
            // corner (1, 0) becomes (1, -0.5) locally. The slot number in `extra` is also the
            // index into `dataAlphas_`.
            vertices.push_back({.position = transforms[slot]->ToWorld((corner - 0.5f) * sprite.Size()),
                                .uv = sprite.UvRect().Min() + corner * sprite.UvRect().Size(),
                                .extra = {slot, 0, 0, 0}});
        }
    }
    GetMeshRenderer()->SetMesh(
        Engine::Mesh::Create(std::move(vertices), QuadIndices(static_cast<int>(transforms.size()))));
}

}  // namespace Pelmar::Gems
