#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/graphics/Material.hpp"
#include "engine/graphics/Mesh.hpp"
#include "engine/runtime/Handle.hpp"
#include "gems/batches/SlotAllocator.hpp"

namespace Pelmar::Engine {
class MeshRenderer;
}

namespace Pelmar::Gems {

class GPUSpriteBatch;

/// The batches of one type, which it owns.
class GPUBatchList : public Engine::Object {
public:
    /// Oldest first.
    const std::vector<std::unique_ptr<GPUSpriteBatch>>& All() const { return renderers_; }
    /// The oldest batch of that hash with a free slot.
    GPUSpriteBatch* FindOpenRenderer(std::uint64_t rendererHash) const;

    GPUSpriteBatch& AddRenderer(std::unique_ptr<GPUSpriteBatch> renderer);
    void RemoveRenderer(GPUSpriteBatch& renderer);
    /// Removes the batches that hold no sprite.
    void DoCleanup();

private:
    friend class GPUSpriteBatch;

    void SetOpen(GPUSpriteBatch& renderer, bool open);
    void DoRendererLateUpdate();

    std::vector<std::unique_ptr<GPUSpriteBatch>> renderers_;
    /// By hash, then by age.
    std::unordered_map<std::uint64_t, std::map<std::uint64_t, GPUSpriteBatch*>> open_;
    std::uint64_t created_ = 0;
};

/// Up to `Capacity()` sprites of one material in one draw. Each owns a quad of the mesh, which the shader places from
/// the sprite's entry in the batch's arrays, so changing a sprite is one write.
class GPUSpriteBatch : public Engine::Object {
public:
    /// A material with this property set to 1 is drawn only inside a sprite mask.
    static constexpr std::string_view kInsideMask = "_Stencil";

    /// What the sprites of a batch have in common.
    struct Kind {
        /// Finds the copy of `inMaterial` that shows `texture`.
        Kind(const Engine::MaterialPtr& inMaterial, const Engine::TexturePtr& texture, int layerIndex, int order);

        Engine::MaterialPtr sharedMaterial;
        int sortingLayerIndex;
        int sortingOrder;
        std::uint64_t rendererHash;
    };

    /// The material's number in the high half, then 16 bits each of the layer and the order.
    static std::uint64_t ComputeRendererHash(std::int32_t materialNumber, int sortingLayerIndex, int sortingOrder);

    int Capacity() const { return slots_.Capacity(); }
    int UsedSlotsCount() const { return slots_.UsedCount(); }
    bool IsFull() const { return UsedSlotsCount() == Capacity(); }
    int SortingLayerIndex() const { return kind_.sortingLayerIndex; }
    int SortingOrder() const { return kind_.sortingOrder; }
    std::uint64_t RendererHash() const { return kind_.rendererHash; }
    const Engine::MaterialPtr& SharedMaterial() const { return kind_.sharedMaterial; }
    /// None once its object has been destroyed along with a parent.
    Engine::MeshRenderer* GetMeshRenderer() const { return meshRenderer_.Get(); }

protected:
    GPUSpriteBatch(Kind kind, int capacity);

    /// The shared mesh of that many unit quads, each with its slot in `Vertex::extra.x`.
    static Engine::MeshPtr DefaultBaseMesh(int capacity);
    /// Four vertices a quad, in order round it.
    static std::vector<std::uint32_t> QuadIndices(int quads);

    const SlotAllocator& Slots() const { return slots_; }
    /// The batch is shown while it holds a sprite.
    int GetNewSpriteSlotIndex();
    void MarkSpriteSlotDeleted(int index);

    /// Hands the shader the part of an array that holds sprites. The draws keep what they were handed, so that it is
    /// copied once, and only when it has changed; unless `maybeChanged`, it is taken as unchanged since the last
    /// upload of as many entries. True when the shader was handed values that differ from the last.
    bool Upload(std::string_view name, std::span<const Vec4> entries, bool maybeChanged = true);

private:
    friend class GPUBatchList;

    /// The values of one array as last handed to the shader, and the copies that may take their place: a copy that a
    /// draw still holds is never written again.
    struct UploadedArray {
        std::string name;
        std::shared_ptr<std::vector<float>> current;
        std::vector<std::shared_ptr<std::vector<float>>> copies;

        /// `current` from now on.
        void Hand(std::span<const float> floats);
    };

    /// Once a frame while the batch holds sprites: does the frame's work on the arrays, and uploads them.
    virtual void RendererLateUpdate() = 0;
    void SetShown(bool shown);

    Kind kind_;
    SlotAllocator slots_;
    Handle<Engine::MeshRenderer> meshRenderer_;
    GPUBatchList* list_ = nullptr;
    std::uint64_t age_ = 0;
    std::vector<UploadedArray> uploaded_;
};

}  // namespace Pelmar::Gems
