#pragma once

#include "engine/interface/pointer/PointerListeners.hpp"
#include "engine/runtime/Event.hpp"
#include "engine/scene/Component.hpp"
#include "ui/theme/Theme.hpp"

namespace Pelmar::Engine {
class Image;
}

namespace Pelmar::Vorlin {

/// A switch: a coloured track with a sliding cursor. A press flips it.
class ToggleWithCursor final : public Engine::Component, public Engine::IPointerDownListener {
public:
    static ToggleWithCursor& Build();

    /// Raised whenever the value is applied, changed or not: at the start, on a press and by `SetIsOn`.
    Engine::Event<bool> OnValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool isOn);

    void OnPointerDown(const Engine::PointerEvent& /*event*/) override { SetIsOn(!isOn_); }

private:
    void OnStart() override { UpdateValue(false); }
    void UpdateValue(bool animate);

    Engine::Image* targetImage_ = nullptr;
    Color onColor_ = UI::Theme::kPink;
    Color offColor_ = UI::Theme::kHollow;
    bool isOn_ = false;
    float margin_ = 2;
    Engine::LayoutRect* cursorTransform_ = nullptr;
};

}  // namespace Pelmar::Vorlin
