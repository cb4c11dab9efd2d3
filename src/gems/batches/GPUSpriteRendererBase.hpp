#pragma once

#include <memory>
#include <utility>

#include "engine/runtime/Runtime.hpp"
#include "gems/batches/GPUSpriteBatch.hpp"

namespace Pelmar::Gems {

/// The base of the batch type `T`: gives it its own list of batches and its own kind of sprite handle.
template <class T>
class GPUSpriteRendererBase : public GPUSpriteBatch {
public:
    /// One sprite: a slot of a batch.
    struct GPUSprite {
        int index = 0;
        Handle<T> Renderer;

        bool IsInitialized() const { return static_cast<bool>(Renderer); }
    };

    static GPUBatchList& Renderers() { return Engine::Runtime::Get<ListOfType>(); }

    /// The oldest batch of that kind with a free slot.
    static T* TryGetRenderer(const Kind& kind) {
        return static_cast<T*>(Renderers().FindOpenRenderer(kind.rendererHash));
    }

protected:
    using GPUSpriteBatch::GPUSpriteBatch;

    /// `arguments` follow the kind in the constructor of `T`.
    template <class... Args>
    static T& CreateRenderer(const Kind& kind, Args... arguments) {
        return static_cast<T&>(Renderers().AddRenderer(std::make_unique<T>(kind, arguments...)));
    }

    template <class... Args>
    static T& GetOrCreateRenderer(const Kind& kind, Args... arguments) {
        T* open = TryGetRenderer(kind);
        return open ? *open : CreateRenderer(kind, arguments...);
    }

    GPUSprite TakeSlot() { return {GetNewSpriteSlotIndex(), static_cast<T*>(this)}; }

private:
    struct ListOfType : GPUBatchList {};
};

}  // namespace Pelmar::Gems
