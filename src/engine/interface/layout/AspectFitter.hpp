#pragma once

#include "engine/interface/layout/LayoutRebuilder.hpp"
#include "engine/scene/Component.hpp"

namespace Pelmar::Engine {

/// Holds its rectangle to a ratio of width to height.
class AspectFitter final : public Component, public ILayoutController {
public:
    enum class Mode { WidthSetsHeight, HeightSetsWidth, FitInParent, CoverParent };

    explicit AspectFitter(Mode mode = Mode::FitInParent) : mode_(mode) {}

    float AspectRatio() const { return aspectRatio_; }
    /// A ratio that is not a positive number, as that of an empty picture, is ignored.
    void SetAspectRatio(float ratio);

    void SetLayoutHorizontal() override { Fit(); }
    void SetLayoutVertical() override {}

private:
    void OnEnable() override { Fit(); }
    void OnRectResized() override { Fit(); }
    void OnAfterUpdate() override { Fit(); }

    void Fit();

    Mode mode_;
    float aspectRatio_ = 1;
    bool fitting_ = false;
};

}  // namespace Pelmar::Engine
