#pragma once

#include <cmath>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/rendering/MeshRenderer.hpp"
#include "engine/scene/Transform.hpp"
#include "gems/batches/GPUSpriteRendererBase.hpp"

namespace Pelmar::Gems {

/// A sprite's place as the batches store it: the world position, the rotation in radians and a uniform scale.
inline Vec4 PRSOf(const Engine::Transform& transform) {
    return {transform.Position(), transform.Angle() * kRadiansPerDegree, transform.WorldScale().x};
}

/// The base of the batch types whose sprites each have a place, a size and an alpha.
template <class T>
class GPUMovableSprites : public GPUSpriteRendererBase<T> {
public:
    using GPUSprite = typename GPUSpriteRendererBase<T>::GPUSprite;
    using Kind = GPUSpriteBatch::Kind;

    static Vec4 GetPRS(const GPUSprite& sprite) { return PRS(sprite); }
    static void SetPRS(const GPUSprite& sprite, Vec4 prs) { PRS(sprite) = prs; }
    static void SetPosition(const GPUSprite& sprite, Vec2 position) {
        PRS(sprite) = {position, PRS(sprite).z, PRS(sprite).w};
    }
    static void SetRotation(const GPUSprite& sprite, float radianAngle) { PRS(sprite).z = radianAngle; }
    static void SetScale(const GPUSprite& sprite, float scale) { PRS(sprite).w = scale; }

    static float GetAlpha(const GPUSprite& sprite) { return SizeAlphaOf(sprite).x; }
    static void SetAlpha(const GPUSprite& sprite, float alpha) { SizeAlpha(sprite).x = alpha; }
    /// In world units, before the scale.
    static Vec2 GetSize(const GPUSprite& sprite) { return {SizeAlphaOf(sprite).y, SizeAlphaOf(sprite).z}; }
    static void SetSize(const GPUSprite& sprite, Vec2 size) {
        SizeAlpha(sprite) = {GetAlpha(sprite), size, SizeAlphaOf(sprite).w};
    }

    /// Gives the slot back. A batch left empty is hidden, and stays until the next clean-up.
    static void RemoveSprite(const GPUSprite& sprite) {
        SetAlpha(sprite, 0);
        sprite.Renderer->MarkSpriteSlotDeleted(sprite.index);
    }

    /// Gives the slot back, and removes a batch left empty.
    static void DestroySprite(const GPUSprite& sprite) {
        RemoveSprite(sprite);
        if (sprite.Renderer->UsedSlotsCount() == 0) T::Renderers().RemoveRenderer(*sprite.Renderer);
    }

    /// The sprite's handle in a batch of the new layer and order; the old handle is then void.
    [[nodiscard]] static GPUSprite ChangeSpriteSortingLayer(const GPUSprite& sprite, int newSortingLayerIndex,
                                                            int newSortingOrder) {
        if (sprite.Renderer->IsSortedAt(newSortingLayerIndex, newSortingOrder)) return sprite;
        const Engine::MaterialPtr& material = sprite.Renderer->SharedMaterial();
        return MoveSprite(
            sprite, T::GetOrCreateRenderer({material, material->MainTexture(), newSortingLayerIndex, newSortingOrder}));
    }

protected:
    GPUMovableSprites(const Kind& kind, int capacity)
        : GPUSpriteRendererBase<T>(kind, capacity), dataPRS_(capacity, Vec4(0)), dataSizeAlphas_(capacity, Vec4(0)) {
        this->GetMeshRenderer()->SetMesh(GPUSpriteBatch::DefaultBaseMesh(capacity));
    }

    static Vec4& PRS(const GPUSprite& sprite) { return sprite.Renderer->dataPRS_[sprite.index]; }
    /// For writing: the batch then compares the array with its last upload.
    static Vec4& SizeAlpha(const GPUSprite& sprite) {
        T& batch = *sprite.Renderer;
        batch.sizeAlphasWritten_ = true;
        return batch.dataSizeAlphas_[sprite.index];
    }
    static const Vec4& SizeAlphaOf(const GPUSprite& sprite) { return sprite.Renderer->dataSizeAlphas_[sprite.index]; }

    GPUSprite AddNewGPUSprite(Vec2 sizeInUnit, Vec4 prs, float alpha = 1) {
        const GPUSprite sprite = this->TakeSlot();
        dataPRS_[sprite.index] = prs;
        dataSizeAlphas_[sprite.index] = {alpha, sizeInUnit, 0};
        sizeAlphasWritten_ = true;
        return sprite;
    }

    bool IsSortedAt(int layerIndex, int order) const {
        return layerIndex == this->SortingLayerIndex() && order == this->SortingOrder();
    }

    static GPUSprite MoveSprite(const GPUSprite& sprite, T& target) {
        const GPUSprite moved = target.TakeSlot();
        PRS(moved) = PRS(sprite);
        SizeAlpha(moved) = SizeAlpha(sprite);
        RemoveSprite(sprite);
        return moved;
    }

    /// Each smear, where there are some, widens its sprite by its x and heightens it by its y, in world units.
    void UploadSprites(std::string_view prsName, std::string_view sizeAlphaName, std::span<const Vec4> smears = {},
                       bool smearsChanged = false) {
        const bool moved = this->Upload(prsName, dataPRS_);
        const bool resized = this->Upload(sizeAlphaName, dataSizeAlphas_, std::exchange(sizeAlphasWritten_, false));
        if (moved || resized || smearsChanged) this->GetMeshRenderer()->SetReach(ReachOfSprites(smears));
    }

    /// Around every visible sprite, whichever way it is turned; in world units. A change in one batch is then drawn
    /// again where the batch's sprites lie, not across the whole of its clip.
    Rect ReachOfSprites(std::span<const Vec4> smears) const {
        // The shaders collapse a sprite below this alpha to a point.
        constexpr float kVisibleAlpha = 1.f / 255;
        std::optional<Rect> reach;
        for (int slot = 0; slot < this->Slots().HighWaterMark(); ++slot) {
            const Vec4& sizeAlpha = dataSizeAlphas_[slot];
            if (!(sizeAlpha.x >= kVisibleAlpha)) continue;
            const Vec4& prs = dataPRS_[slot];
            Vec2 extent = Vec2(std::abs(sizeAlpha.y), std::abs(sizeAlpha.z)) * std::abs(prs.w);
            if (!smears.empty()) extent += Vec2(std::abs(smears[slot].x), std::abs(smears[slot].y));
            const Rect around = Rect::FromCenter(Vec2(prs), Vec2(2 * Length(extent / 2.f)));
            reach = reach ? UnionOf(*reach, around) : around;
        }
        return reach.value_or(Rect{});
    }

    std::vector<Vec4> dataPRS_;
    /// The alpha, which is 0 in a free slot; the width; the height; and a value that the batch type gives a meaning.
    std::vector<Vec4> dataSizeAlphas_;
    /// Whether `dataSizeAlphas_` may differ from its last upload. Sizes and alphas rarely change, so most frames
    /// need not compare them.
    bool sizeAlphasWritten_ = true;
};

}  // namespace Pelmar::Gems
