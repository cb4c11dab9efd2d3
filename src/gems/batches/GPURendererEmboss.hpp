#pragma once

#include <span>
#include <vector>

#include "engine/graphics/Sprite.hpp"
#include "gems/batches/GPUSpriteRendererBase.hpp"

namespace Pelmar::Engine {
class Transform;
}

namespace Pelmar::Gems {

/// Batches of the hollows of a board's slots. Their places are baked into the mesh, and only their alphas change.
class GPURendererEmboss final : public GPUSpriteRendererBase<GPURendererEmboss> {
public:
    static constexpr int kEmbossCapacity = 1000;

    /// One emboss for each transform, where it now stands, showing the sprite of the same index; a negative scale
    /// mirrors it. They follow `parent` from then on. All the sprites must lie on one texture.
    [[nodiscard]] static std::vector<GPUSprite> CreateEmbossFromVorlinSlotViewData(
        Engine::Transform& parent, std::span<Engine::Transform* const> transforms,
        std::span<const Engine::SpritePtr> sprites, const Engine::MaterialPtr& material, int sortingLayerIndex,
        int sortingOrder);

    /// Does nothing once the emboss's batch has been destroyed.
    static void SetAlpha(const GPUSprite& sprite, float alpha);
    static float GetAlpha(const GPUSprite& sprite);

    static void DestroyAllGPUEmbossRenderers();
    /// Only those made under `parent`, for a board that goes while the next one already stands.
    static void DestroyGPUEmbossRenderersOf(const Engine::Transform& parent);

    static Engine::MaterialPtr GetNewMaterialWithVisibleInsideMask();

    explicit GPURendererEmboss(const Kind& kind)
        : GPUSpriteRendererBase(kind, kEmbossCapacity), dataAlphas_(kEmbossCapacity, Vec4(0)) {}

private:
    void RendererLateUpdate() override;
    void InitBakedMesh(std::span<Engine::Transform* const> transforms, std::span<const Engine::SpritePtr> sprites);

    /// The alpha is x.
    std::vector<Vec4> dataAlphas_;
    /// Whether `dataAlphas_` may differ from its last upload: a board that turns leaves its embosses as they are.
    bool alphasWritten_ = true;
    Engine::ObjectId parent_;
};

}  // namespace Pelmar::Gems
