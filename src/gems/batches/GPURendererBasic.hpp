/*
 * Declares two batch types for plain sprites: one whose sprites stay where they are put until the
 * caller moves them, and one that re-reads its sprites' transforms in each late update.
 */
#pragma once

#include <vector>

#include "engine/graphics/Sprite.hpp"
#include "gems/batches/GPUMovableSprites.hpp"

namespace Pelmar::Gems {

/// Batches of plain sprites, which their owners move.
class GPURendererBasic final : public GPUMovableSprites<GPURendererBasic> {
public:
    // Slots in a batch, for both types here. A batch that fills up leaves the list of open ones,
    // so a 251st sprite of the same kind cannot land in it.
    static constexpr int kCapacityForBasicSprites = 250;

    /// Shows the sprite's whole texture, where the transform now stands.
    [[nodiscard]] static GPUSprite CreateNewSprite(const Engine::Sprite& sprite, const Engine::MaterialPtr& inMaterial,
                                                   const Engine::Transform& spriteTransform, int sortingLayerIndex,
                                                   int sortingOrder);

    explicit GPURendererBasic(const Kind& kind) : GPUMovableSprites(kind, kCapacityForBasicSprites) {}

private:
    void RendererLateUpdate() override;
};

/// Batches of plain sprites that follow their transforms by themselves.
class GPURendererBasicT final : public GPUMovableSprites<GPURendererBasicT> {
public:
    [[nodiscard]] static GPUSprite CreateNewSprite(const Engine::Sprite& sprite, const Engine::MaterialPtr& inMaterial,
                                                   const Engine::Transform& spriteTransform, int sortingLayerIndex,
                                                   int sortingOrder);
    // Hides the base's version, which moves the place, size and alpha but knows nothing of
    // `spriteTransforms_`; through that one the new slot would not follow the sprite's transform.
    [[nodiscard]] static GPUSprite ChangeSpriteSortingLayer(const GPUSprite& sprite, int newSortingLayerIndex,
                                                            int newSortingOrder);

    explicit GPURendererBasicT(const Kind& kind)
        : GPUMovableSprites(kind, GPURendererBasic::kCapacityForBasicSprites), spriteTransforms_(Capacity()) {}

private:
    void RendererLateUpdate() override;

    // Indexed by slot, like `dataPRS_`. Removing a sprite does not clear its entry, so an entry
    // means something only while its slot is in use.
    std::vector<Handle<const Engine::Transform>> spriteTransforms_;
};

}  // namespace Pelmar::Gems
