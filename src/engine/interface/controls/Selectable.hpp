#pragma once

#include "engine/interface/pointer/PointerListeners.hpp"
#include "engine/scene/Component.hpp"

namespace Pelmar::Engine {

class Graphic;

/// The base of the controls. A press selects it, until a press elsewhere. A touch that begins on one is withheld from
/// the gestures.
class Selectable : public Component,
                   public IPointerDownListener,
                   public IPointerUpListener,
                   public IPointerEnterListener,
                   public IPointerExitListener {
public:
    /// The control's own flag.
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    /// The flag, together with those of the groups above.
    bool IsInteractable() const;

    /// The graphic that stands for the control; unless one is set, that of its own object at creation.
    Graphic* TargetGraphic() const { return targetGraphic_; }
    void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }

    void Select();
    void Deselect();
    bool IsSelected() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& /*event*/) override {}
    void OnPointerEnter(const PointerEvent& /*event*/) override {}
    void OnPointerExit(const PointerEvent& /*event*/) override {}

protected:
    /// An override must call these two.
    void OnCreate() override;
    void OnDisable() override { Deselect(); }

    virtual void OnSelect() {}
    virtual void OnDeselect() {}

private:
    friend class PointerDispatcher;

    Graphic* targetGraphic_ = nullptr;
    bool interactable_ = true;
};

}  // namespace Pelmar::Engine
