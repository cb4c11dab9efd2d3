#pragma once

#include "ui/scrolling/PelmarScrollRect.hpp"

namespace Pelmar::UI {

/// The scroll rect of a list inside another list. A drag that sets off along the outer list's axis is handed to that
/// list whole, and so is a turn of the wheel along it.
class PelmarNestedScrollRect : public PelmarScrollRect {
public:
    PelmarScrollRect* ParentScroll() const { return parentScroll_.Get(); }
    void SetParentScroll(PelmarScrollRect* parent) { parentScroll_ = parent; }

    void OnInitializePotentialDrag(const Engine::PointerEvent& event) override;
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;
    void OnScroll(const Engine::PointerEvent& event) override;

private:
    bool CanParentScrollBeginDrag(Vec2 inputDelta) const;

    Handle<PelmarScrollRect> parentScroll_;
    bool isDraggingParent_ = false;
};

}  // namespace Pelmar::UI
