#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>

#include "engine/graphics/Material.hpp"
#include "engine/runtime/Event.hpp"
#include "engine/scene/Component.hpp"

namespace Pelmar::Gems {

/// Drives the sprite batches: it has them upload once a frame, and keeps the textured material copies that they share.
class GPUSpriteManager final : public Engine::Component {
public:
    /// The one that the start object added, or else a new one.
    static GPUSpriteManager& Instance();

    /// Raised once a frame, after everything that moves or destroys a gem and before drawing.
    Engine::Event<> OnLateUpdate;
    Engine::Event<> OnCleanup;

    /// Uploads now, for a capture in the middle of a frame.
    void ForceUpdateGPUDatas() { OnLateUpdate.Raise(); }
    /// Removes the batches that hold no sprite.
    void CleanUpCaches() { OnCleanup.Raise(); }

    /// The one copy of this very material that shows this very texture (which may be none).
    static Engine::MaterialPtr GetOrCreateGPUSpriteRendererMaterial(const Engine::MaterialPtr& inMaterial,
                                                                    const Engine::TexturePtr& texture);
    /// Takes and gives back a reference on a copy, which goes with its last one.
    static void RefCountMaterial(const Engine::MaterialPtr& material);
    static void RemoveMaterial(const Engine::MaterialPtr& material);
    /// A number that no other copy has ever had; 0 for a material that is no copy.
    static std::int32_t GetMaterialNumber(const Engine::MaterialPtr& material);
    /// The material's number in a renderer hash.
    static std::int32_t GetMaterialCRCFromHash(std::uint64_t hash) { return static_cast<std::int32_t>(hash >> 32); }

private:
    /// Holding both keeps their addresses from being reused while they are a key.
    using Source = std::pair<Engine::MaterialPtr, Engine::TexturePtr>;
    struct MaterialInstance {
        Source source;
        std::int32_t number;
        int RefCount = 0;
    };

    void OnCreate() override;
    MaterialInstance* FindInstance(const Engine::MaterialPtr& copy);

    std::map<Source, Engine::MaterialPtr> copies_;
    std::unordered_map<Engine::MaterialPtr, MaterialInstance> materials_;
    std::int32_t lastNumber_ = 0;
};

}  // namespace Pelmar::Gems
