#pragma once

#include "engine/interface/controls/Selectable.hpp"
#include "engine/runtime/Event.hpp"

namespace Pelmar::Engine {

/// A plain button, whose target graphic darkens while it is held.
class Button : public Selectable, public IPointerClickListener {
public:
    Event<> OnClick;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& /*event*/) override { ShowPressed(false); }
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    void ShowPressed(bool pressed);
};

}  // namespace Pelmar::Engine
