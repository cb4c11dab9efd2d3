#pragma once

#include "engine/interface/images/Image.hpp"
#include "gems/views/LayeredGem.hpp"

namespace Pelmar::Gems {

/// A gem drawn by three images in the interface. Only the stone takes touches.
class UIGemImpl final : public LayeredGem<Engine::Image> {
public:
    static UIGemImpl& Instantiate(std::string_view gemID, Engine::Transform* parentTransform);

    /// Logs an error: the canvas sorts its images.
    void SetSortingLayer(std::string_view layerName) override;
    void SetScreenScaleInSparkleRenderer(float /*scale*/) override {}

private:
    void CreateHierarchy() override;
    void ApplyGemDataToRenderers() override;
    void AdaptLayout() override;
    void StartBlinkingSparkleRenderer(Vec2 position, std::function<void()> callback) override;
};

}  // namespace Pelmar::Gems
