/*
 * Keeps the batches of one type in a list and manages their slots, meshes and uploads. The list
 * finds batches with room by a hash of material, layer and order, and drives the late update and
 * clean-up through the sprite manager's events for as long as it holds a batch. A batch closes
 * itself in the list when its last slot is taken and opens again when one is given back. Uploads
 * cover the slots up to the high-water mark and hand over a new array only when the data has
 * changed.
 */
#include "gems/batches/GPUSpriteBatch.hpp"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/rendering/MeshRenderer.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/SceneObject.hpp"
#include "gems/batches/GPUSpriteManager.hpp"

namespace Pelmar::Gems {
namespace {

struct BaseMeshCache {
    std::map<int, Engine::MeshPtr> byCapacity;
};

}  // namespace

GPUSpriteBatch* GPUBatchList::FindOpenRenderer(std::uint64_t rendererHash) const {
    const auto found = open_.find(rendererHash);
    // A hash that is present has at least one batch, as `SetOpen` erases the entry along with its
    // last one.
    return found == open_.end() ? nullptr : found->second.begin()->second;
}

GPUSpriteBatch& GPUBatchList::AddRenderer(std::unique_ptr<GPUSpriteBatch> renderer) {
    // The first batch subscribes the list, and the removal of the last one unsubscribes it.
    if (renderers_.empty()) {
        GPUSpriteManager::Instance().OnLateUpdate.Subscribe(*this, [this] { DoRendererLateUpdate(); });
        GPUSpriteManager::Instance().OnCleanup.Subscribe(*this, [this] { DoCleanup(); });
    }
    // Must be set before a slot is taken or given back, since both may call back into the list.
    renderer->list_ = this;
    // A number of its own for each batch, which keys it among the open batches of the same hash.
    renderer->age_ = ++created_;
    GPUSpriteManager::RefCountMaterial(renderer->SharedMaterial());
    SetOpen(*renderer, true);
    return *renderers_.emplace_back(std::move(renderer));
}

// The batch is destroyed by the erase, so whatever needs its hash, renderer or material comes
// before that, and the caller's reference is void afterwards.
void GPUBatchList::RemoveRenderer(GPUSpriteBatch& renderer) {
    SetOpen(renderer, false);
    renderer.SetShown(false);
    if (renderer.meshRenderer_) renderer.meshRenderer_->Owner().Destroy();
    GPUSpriteManager::RemoveMaterial(renderer.SharedMaterial());
    std::erase_if(renderers_, [&](const auto& owned) { return owned.get() == &renderer; });
    if (renderers_.empty()) {
        GPUSpriteManager::Instance().OnLateUpdate.Unsubscribe(*this);
        GPUSpriteManager::Instance().OnCleanup.Unsubscribe(*this);
    }
}

void GPUBatchList::DoCleanup() {
    // Backwards, as each removal shortens the vector behind the index.
    for (std::size_t index = renderers_.size(); index-- > 0;) {
        if (renderers_[index]->UsedSlotsCount() == 0) RemoveRenderer(*renderers_[index]);
    }
}

void GPUBatchList::SetOpen(GPUSpriteBatch& renderer, bool open) {
    // May create an entry, even when closing a batch that was already closed, as when a full one
    // is removed; the check at the end takes the empty entry away again.
    auto& ofHash = open_[renderer.RendererHash()];
    if (open) {
        ofHash.emplace(renderer.age_, &renderer);
        return;
    }
    ofHash.erase(renderer.age_);
    if (ofHash.empty()) open_.erase(renderer.RendererHash());
}

void GPUBatchList::DoRendererLateUpdate() {
    constexpr std::size_t kTrianglesPerQuad = 2;
    for (const auto& renderer : renderers_) {
        if (renderer->UsedSlotsCount() == 0 || !renderer->meshRenderer_) continue;
        renderer->RendererLateUpdate();
        // Draws up to the highest slot used, not the full capacity: a mark of 3 gives 6 triangles.
        // Free slots below the mark are still in the range, so a removed sprite must have its
        // alpha set to 0.
        renderer->meshRenderer_->SetTriangleCount(kTrianglesPerQuad * renderer->slots_.HighWaterMark());
    }
}

GPUSpriteBatch::Kind::Kind(const Engine::MaterialPtr& inMaterial, const Engine::TexturePtr& texture, int layerIndex,
                           int order)
    : sharedMaterial(GPUSpriteManager::GetOrCreateGPUSpriteRendererMaterial(inMaterial, texture)),
      sortingLayerIndex(layerIndex),
      sortingOrder(order),
      rendererHash(ComputeRendererHash(GPUSpriteManager::GetMaterialNumber(sharedMaterial), layerIndex, order)) {}

std::uint64_t GPUSpriteBatch::ComputeRendererHash(std::int32_t materialNumber, int sortingLayerIndex,
                                                  int sortingOrder) {
    Log::Assert(std::in_range<std::uint16_t>(sortingLayerIndex),
                "Layer sorting index value is outside of valid bit range for hashing! (0 to 65,535)");
    Log::Assert(std::in_range<std::int16_t>(sortingOrder),
                "Layer sorting order value is outside of valid bit range for hashing! (-32,768 to 32,767)");
    // The material number fills the upper 32 bits, the layer the next 16 and the order the lowest
    // 16: material 3, layer 2 and order -1 give 0x000000030002FFFF. The casts to unsigned types
    // keep a negative order from spreading ones into the other fields.
    return std::uint64_t{static_cast<std::uint32_t>(materialNumber)} << 32 |
           std::uint64_t{static_cast<std::uint16_t>(sortingLayerIndex)} << 16 |
           static_cast<std::uint16_t>(sortingOrder);
}

GPUSpriteBatch::GPUSpriteBatch(Kind kind, int capacity) : kind_(std::move(kind)), slots_(capacity) {
    // `kind` has been moved from by now, so the accessors are used from here on.
    auto& renderer =
        Engine::SceneObject::Create("GSPR_" + std::to_string(RendererHash())).AddComponent<Engine::MeshRenderer>();
    renderer.SetMaterial(SharedMaterial());
    renderer.SetSorting({static_cast<Engine::SortingLayer>(SortingLayerIndex()), SortingOrder()});
    if (SharedMaterial()->GetInt(kInsideMask) == 1)
        renderer.SetMaskInteraction(Engine::MaskInteraction::VisibleInsideMask);
    // Nothing is drawn until a late update has uploaded data and set the real count.
    renderer.SetTriangleCount(0);
    meshRenderer_ = &renderer;
}

Engine::MeshPtr GPUSpriteBatch::DefaultBaseMesh(int capacity) {
    // A reference into the cache, so the mesh assigned below is the one that later batches of the
    // same capacity share.
    Engine::MeshPtr& mesh = Engine::Runtime::Get<BaseMeshCache>().byCapacity[capacity];
    if (mesh) return mesh;

    std::vector<Engine::Vertex> vertices;
    for (int slot = 0; slot < capacity; ++slot) {
        for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            // A unit quad around the origin for each slot, from (-0.5, -0.5) to (0.5, 0.5). The
            // slot number tells the quads apart, as they all lie in the same place.
            vertices.push_back({.position = uv - 0.5f, .uv = uv, .extra = {slot, 0, 0, 0}});
        }
    }
    // The shader moves the quads, so the bounds must hold wherever a camera may look.
    constexpr float kBigEnoughMeshBounds = 10000;
    mesh = Engine::Mesh::Create(std::move(vertices), QuadIndices(capacity),
                                Rect::FromCenter({0, 0}, Vec2(kBigEnoughMeshBounds)));
    return mesh;
}

std::vector<std::uint32_t> GPUSpriteBatch::QuadIndices(int quads) {
    std::vector<std::uint32_t> indices;
    for (int quad = 0; quad < quads; ++quad) {
        // Four vertices to a quad, so the corners of quad 2 are vertices 8 to 11.
        for (const std::uint32_t corner : Engine::kQuadIndices) indices.push_back(4 * quad + corner);
    }
    return indices;
}

int GPUSpriteBatch::GetNewSpriteSlotIndex() {
    if (UsedSlotsCount() == 0) SetShown(true);
    const int slot = slots_.Take();
    // Checked after the slot is taken: with a capacity of 250 the 250th sprite closes the batch.
    if (IsFull()) list_->SetOpen(*this, false);
    return slot;
}

void GPUSpriteBatch::MarkSpriteSlotDeleted(int index) {
    // Must come before the slot is given back, as the batch no longer counts as full afterwards
    // and would stay closed.
    if (IsFull()) list_->SetOpen(*this, true);
    slots_.GiveBack(index);
    if (UsedSlotsCount() == 0) SetShown(false);
}

bool GPUSpriteBatch::Upload(std::string_view name, std::span<const Vec4> entries, bool maybeChanged) {
    static_assert(sizeof(Vec4) == 4 * sizeof(float));
    // Four floats for each slot up to the mark, so `entries` must reach at least that far.
    const std::span<const float> floats{reinterpret_cast<const float*>(entries.data()),
                                        4 * static_cast<std::size_t>(slots_.HighWaterMark())};
    auto uploaded = std::ranges::find(uploaded_, name, &UploadedArray::name);
    if (uploaded == uploaded_.end()) uploaded = uploaded_.insert(uploaded_.end(), UploadedArray{std::string(name)});
    // Bytes, as the frames are compared: a still batch keeps its copy, and so the frame stays the same.
    const std::vector<float>* current = uploaded->current.get();
    // A first upload or a new length counts as a change even if the caller says that nothing was
    // written; `maybeChanged` spares only the comparison of the contents.
    const bool changed =
        !current || current->size() != floats.size() ||
        (maybeChanged && !floats.empty() && std::memcmp(current->data(), floats.data(), floats.size_bytes()) != 0);
    if (changed) {
        uploaded->Hand(floats);
    }
    meshRenderer_->Properties().SetSharedArray(name, uploaded->current);
    return changed;
}

// Writes into an array that nobody is reading, so that one handed out earlier keeps its contents.
// The current copy is held by both `copies` and `current`, which rules it out here, and the
// uploads alternate between arrays.
void GPUSpriteBatch::UploadedArray::Hand(std::span<const float> floats) {
    // Held by nobody else, a copy is free; two are enough unless a capture or a pass keeps a frame.
    auto free = std::ranges::find_if(copies, [](const auto& copy) { return copy.use_count() == 1; });
    // All copies are still held elsewhere, so the pool grows by one.
    if (free == copies.end()) free = copies.insert(copies.end(), std::make_shared<std::vector<float>>());
    (*free)->assign(floats.begin(), floats.end());
    current = *free;
}

void GPUSpriteBatch::SetShown(bool shown) {
    // Switches the whole scene object, and does nothing once the renderer is gone.
    if (meshRenderer_) meshRenderer_->Owner().SetActive(shown);
}

}  // namespace Pelmar::Gems
