#pragma once

#include <stdexcept>

#include "engine/runtime/Event.hpp"
#include "ui/views/UIView.hpp"

namespace Pelmar::UI {

/// The base of a view that can ask to be closed.
class UIPopup : public UIView {
public:
    Engine::Event<> OnClose;

    /// A derived popup must bring its own layout.
    void SetLayout() override { throw std::logic_error("UIPopup.SetLayout is not implemented"); }
    virtual void Cancel() { OnClose.Raise(); }
    void Close() {}
};

}  // namespace Pelmar::UI
