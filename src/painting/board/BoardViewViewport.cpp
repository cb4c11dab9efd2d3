// How `BoardView` pans, zooms, turns and glides to a slot.

#include <algorithm>
#include <utility>

#include "engine/physics/RigidBody.hpp"
#include "engine/rendering/Camera.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/tweens/Tweens.hpp"
#include "gems/pools/VFXManager.hpp"
#include "gems/views/GemManager.hpp"
#include "painting/board/BoardView.hpp"
#include "painting/settings/BoardConfig.hpp"
#include "painting/settings/ViewportConfig.hpp"
#include "ui/layout/ViewExtensions.hpp"

namespace Pelmar::Gameplay::Vorlin {
namespace {

/// The world point `pivot` stays where it is.
void ZoomAbout(Engine::Transform& board, Vec2 pivot, float scale) {
    // `TRS` takes a factor while `scale` is the size to reach, hence the division: going from 2 to
    // 3 passes 1.5. The board's present scale must not be 0.
    Extensions::TRS(board, pivot, {0, 0}, 0, scale / board.LocalScale().x);
}

}  // namespace

void BoardView::SetDefaultScale(float scale) {
    defaultScale_ = scale;
    GetTransform().SetLocalScale(scale);
}

void BoardView::Translate(Vec2 worldOffset) {
    GetTransform().SetLocalPosition(GetTransform().LocalPosition() + worldOffset);
}

void BoardView::SetScaleAround(float px, float py, float scale) {
    // A spring-back left running would set its own scale again at its next step. The scale is
    // taken as given, with no limit to `maxScale_`.
    springBack_.Kill();
    ZoomAbout(GetTransform(), game_.camera->ScreenToWorld({px, py}), scale);
}

void BoardView::RotateAround(float screenPivotX, float screenPivotY, float angle) {
    // `angle` is a turn added to the present one, and the factor 1 keeps the size. The gems are
    // then told the angle that results.
    Extensions::TRS(GetTransform(), game_.camera->ScreenToWorld({screenPivotX, screenPivotY}), {0, 0}, angle, 1);
    OnRotationChanging(GetTransform().Angle());
}

void BoardView::ResetScale(float screenPivotX, float screenPivotY, float scale) {
    const ViewportConfig& config = *game_.viewport;
    // The pivot is kept as a point of the drawing and turned back into a world point at each step.
    // If the board is moved during the glide, the zoom still centres on the same spot of the
    // picture.
    const Vec2 pivot = GetTransform().ToLocal(game_.camera->ScreenToWorld({screenPivotX, screenPivotY}));
    const auto zoom = [this, pivot](float value) {
        ZoomAbout(GetTransform(), GetTransform().ToWorld(pivot), value);
        OnScaleChanging(GetTransform().LocalScale().x);
    };
    springBack_.Kill();
    springBack_ = Tweens::Value(*this, GetTransform().LocalScale().x, scale, config.decelerationDuration, zoom)
                      .SetEase(config.decelerationEase)
                      .SetId(kViewportAnimation);
}

void BoardView::StopTransform(Vec2 velocity) {
    ribidBody2D_->SetVelocity(velocity);
    // This drag brakes the fling. `ResetVelocity` puts the panning drag back along with a velocity
    // of zero.
    ribidBody2D_->SetLinearDrag(defaultLinearDrag_);
}

void BoardView::ResetVelocity() {
    ribidBody2D_->SetVelocity({0, 0});
    ribidBody2D_->SetLinearDrag(panLinenarDrag_);
}

void BoardView::ResetTransformation(Callback callback) {
    // Either of these could outlast the way back, and carry the board off again.
    StopFocus();
    springBack_.Kill();

    const ViewportConfig& config = *game_.viewport;
    Engine::Transform& transform = GetTransform();
    Tweens::Rotate(transform, 0, config.decelerationDuration).SetEase(config.decelerationEase).OnUpdate([this] {
        OnRotationChanging(GetTransform().Angle());
    });
    Tweens::Scale(transform, defaultScale_, config.decelerationDuration).SetEase(config.decelerationEase);
    // The callback hangs on the move alone, since the turn and the zoom start with it and have the
    // same duration.
    Tweens::LocalMove(transform, {0, 0}, config.decelerationDuration)
        .SetEase(config.decelerationEase)
        .OnComplete(std::move(callback));
}

void BoardView::FocusEmptyEmboss(float duration, float delay, float rotation, Callback callback) {
    if (focusing_) return;
    // A fling still under way would push the board while the tween moves it. The board is halted
    // even if no slot is found afterwards.
    ResetVelocity();
    // An empty filter means the whole board here. A filter whose slots are all taken yields no
    // target, and the search does not fall back to the rest of the board.
    const BoardSlotView* target = slotFilters_.empty() ? GetClosestEmptySlot() : GetClosestEmptySlot(slotFilters_);
    if (target) FitRectOnScreen(target->BoudingRect(), duration, delay, rotation, std::move(callback));
}

BoardSlotView* BoardView::GetClosestEmptySlot(std::span<const int> slotIds) const {
    return ClosestEmptyOf(GetSlotsById(slotIds));
}

BoardSlotView* BoardView::GetClosestEmptySlot() const {
    return ClosestEmptyOf(slots_);
}

BoardSlotView* BoardView::ClosestEmptyOf(const SlotViews& candidates) const {
    // The camera's position is the world point in the middle of the screen. Of slots equally near
    // to it, the first candidate wins.
    const Vec2 middle = game_.camera->GetTransform().Position();
    const SlotViews empty = SlotsToEmbosses(candidates);
    const auto closest = std::ranges::min_element(
        empty, {}, [middle](const BoardSlotView* slot) { return slot->SqrMagnitudeTo(middle); });
    return closest == empty.end() ? nullptr : *closest;
}

void BoardView::FitRectOnScreen(const Rect& rect, float duration, float delay, float rotation, Callback callback) {
    Engine::Transform& transform = GetTransform();
    // The longer side of `rect` decides, and the cap applies before the default scale. With a view
    // box of 1000, a `maxScale_` of 4 and a default scale of 0.5, a rectangle of 100 by 50 asks
    // for 10, is held to 4 and ends at 2. One of 500 by 200 asks for 2 and ends at 1.
    const float scale =
        std::min(drawingModel_->MaxViewBoxSize() / std::max(rect.width, rect.height), maxScale_) * defaultScale_;
    const float angle = transform.Angle() + rotation;
    const Ease ease = game_.board->gemFocusEase;

    // Set before the delay begins, so that `FocusEmptyEmboss` refuses a second move while the
    // first is still waiting. It is cleared in `OnKill`, which also covers a move that is stopped
    // halfway.
    focusing_ = true;
    Tweens::NewSequence(Owner())
        .Append(Tweens::Scale(transform, scale, duration).SetEase(ease))
        .Join(Tweens::LocalMove(transform, Rotated(-scale * rect.Center(), angle), duration).SetEase(ease))
        .Join(Tweens::Rotate(transform, angle, duration).SetEase(ease))
        .SetId(kViewportAnimation)
        .SetLink(*this)
        .SetDelay(delay)
        .OnUpdate([this] {
            OnScaleChanging(GetTransform().LocalScale().x);
            OnRotationChanging(GetTransform().Angle());
        })
        .OnComplete(std::move(callback))
        .OnKill([this] { focusing_ = false; });
}

void BoardView::StopFocus() {
    Tweens::Kill({Owner(), kViewportAnimation});
    focusing_ = false;
    ResetVelocity();
}

void BoardView::OnScaleChanging(float scale) {
    game_.gems->SetScreenScale(scale);
    game_.effects->screenScale = scale;
}

void BoardView::OnRotationChanging(float /*angle*/) {
    // The gems get no angle, only word that their shadows are out of date.
    game_.gems->NotifyShadowUpdateIsNeeded();
}

}  // namespace Pelmar::Gameplay::Vorlin
