/*
 * Puts plain sprites into batches that share a material, texture, layer and order, and uploads
 * their places, sizes and alphas once a frame. One batch type copies the transform's pose at
 * creation and leaves later moves to the caller; the other also keeps a handle to the transform
 * and reads the pose again before each upload. Both upload under the same two array names.
 */
#include "gems/batches/GPURendererBasic.hpp"

namespace Pelmar::Gems {
namespace {

constexpr std::string_view kBasicPRS = "_PRS_Basic";
constexpr std::string_view kBasicSizeAlpha = "_SizeAlpha_Basic";

}  // namespace

GPURendererBasic::GPUSprite GPURendererBasic::CreateNewSprite(const Engine::Sprite& sprite,
                                                              const Engine::MaterialPtr& inMaterial,
                                                              const Engine::Transform& spriteTransform,
                                                              int sortingLayerIndex, int sortingOrder) {
    return GetOrCreateRenderer({inMaterial, sprite.GetTexture(), sortingLayerIndex, sortingOrder})
        .AddNewGPUSprite(sprite.Size(), PRSOf(spriteTransform));
}

void GPURendererBasic::RendererLateUpdate() {
    UploadSprites(kBasicPRS, kBasicSizeAlpha);
}

GPURendererBasicT::GPUSprite GPURendererBasicT::CreateNewSprite(const Engine::Sprite& sprite,
                                                                const Engine::MaterialPtr& inMaterial,
                                                                const Engine::Transform& spriteTransform,
                                                                int sortingLayerIndex, int sortingOrder) {
    GPURendererBasicT& batch = GetOrCreateRenderer({inMaterial, sprite.GetTexture(), sortingLayerIndex, sortingOrder});
    const GPUSprite created = batch.AddNewGPUSprite(sprite.Size(), PRSOf(spriteTransform));
    // Set after the slot is taken, as its index is known only then; it also replaces a handle left
    // by the slot's former sprite.
    batch.spriteTransforms_[created.index] = &spriteTransform;
    return created;
}

GPURendererBasicT::GPUSprite GPURendererBasicT::ChangeSpriteSortingLayer(const GPUSprite& sprite,
                                                                         int newSortingLayerIndex,
                                                                         int newSortingOrder) {
    const GPUSprite moved = GPUMovableSprites::ChangeSpriteSortingLayer(sprite, newSortingLayerIndex, newSortingOrder);
    // The old slot can still be read: the move frees it but does not destroy its batch. If layer
    // and order were unchanged, both handles are the same and this assigns the entry to itself.
    moved.Renderer->spriteTransforms_[moved.index] = sprite.Renderer->spriteTransforms_[sprite.index];
    return moved;
}

void GPURendererBasicT::RendererLateUpdate() {
    for (int slot = 0; slot < Slots().HighWaterMark(); ++slot) {
        // Freed slots keep their old handle, hence the check for use. Where the handle is null,
        // the sprite stays at its last pose.
        if (Slots().IsUsed(slot) && spriteTransforms_[slot]) dataPRS_[slot] = PRSOf(*spriteTransforms_[slot]);
    }
    UploadSprites(kBasicPRS, kBasicSizeAlpha);
}

}  // namespace Pelmar::Gems
