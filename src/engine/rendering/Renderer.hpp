#pragma once

#include <cstdint>
#include <string_view>

#include "engine/rendering/SortingLayer.hpp"
#include "engine/scene/Component.hpp"

namespace Pelmar::Engine {

class DrawContext;

enum class MaskInteraction : std::uint8_t {
    None,
    /// Drawn only inside the `SpriteMask` whose range holds the renderer, and not at all without one.
    VisibleInsideMask,
};

/// The base of all that draws. While running, renderers are drawn by layer, then by order, then oldest first.
class Renderer : public Component {
public:
    Renderer();

    SortingKey Sorting() const { return sorting_; }
    void SetSorting(SortingKey sorting);
    SortingLayer GetSortingLayer() const { return sorting_.layer; }
    void SetSortingLayer(SortingLayer layer) { SetSorting({layer, sorting_.order}); }
    std::string_view SortingLayerName() const { return SortingLayers::NameOf(sorting_.layer); }
    void SetSortingLayerName(std::string_view name) { SetSortingLayer(SortingLayers::FromName(name)); }
    int SortingOrder() const { return sorting_.order; }
    void SetSortingOrder(int order) { SetSorting({sorting_.layer, order}); }
    /// Breaks ties between equal keys: the greater is in front.
    std::uint64_t CreationRank() const { return creationRank_; }

    MaskInteraction GetMaskInteraction() const { return maskInteraction_; }
    void SetMaskInteraction(MaskInteraction interaction) { maskInteraction_ = interaction; }

    /// Submits the renderer as it stands; called each frame, and for each camera rendered on demand. It must leave the
    /// scene as it is.
    virtual void Draw(DrawContext& context) = 0;

protected:
    /// An override must call these.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderQueue;

    static constexpr std::uint32_t kNotQueued = ~0u;

    std::uint64_t creationRank_;
    SortingKey sorting_;
    std::uint32_t queueIndex_ = kNotQueued;
    MaskInteraction maskInteraction_ = MaskInteraction::None;
};

}  // namespace Pelmar::Engine
