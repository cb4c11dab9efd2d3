/*
 * Puts a plain coloured backdrop under a screen and fades it in and out at the view's own fixed
 * pace, whatever `animated` says. Tapping is connected in the callback that ends the fade-in, so a
 * tap during the fade does not dismiss the screen.
 */
#include "ui/presentation/ColoredPresentationController.hpp"

#include "engine/assets/Assets.hpp"
#include "engine/interface/pointer/EventTrigger.hpp"
#include "ui/presentation/ColoredPresentationView.hpp"
#include "ui/screens/UIViewController.hpp"

namespace Pelmar::UI {
namespace {

// The subscription is made in the name of the presented screen, which the handler captures by
// reference.
void AddClickHandler(Engine::SceneObject& backdrop, UIViewController& presented) {
    backdrop.GetOrAddComponent<Engine::EventTrigger>()
        .On(Engine::PointerEventKind::Click)
        .Subscribe(presented, [&presented](const Engine::PointerEvent&) { presented.Dismiss(true); });
}

}  // namespace

ColoredPresentationController::ColoredPresentationController(UIViewController& presented, UIViewController& presenting,
                                                             Color color, bool backgroundTapToDismiss)
    : PresentationController(presented, presenting), color_(color), backgroundTapToDismiss_(backgroundTapToDismiss) {}

void ColoredPresentationController::PresentationWillBegin(bool) {
    effectView_ = &Engine::Assets::FindTemplate<ColoredPresentationView>().Instantiate();
    Engine::SceneObject& backdrop = effectView_->Owner();
    PlaceBackdrop(backdrop, "TransparentView");
    // The colour has to be set before the fade starts, because each step of the fade takes its
    // colour and alpha from it.
    effectView_->SetColor(color_);

    // Holds a handle to the screen, tested when the fade ends, since the screen may be gone by
    // then. The controller itself is not captured.
    const auto done = [&backdrop, presented = presented_, dismisses = backgroundTapToDismiss_] {
        if (dismisses && presented) AddClickHandler(backdrop, *presented);
    };
    effectView_->StartSolidify(done, ColoredPresentationView::kFadeSeconds);
}

void ColoredPresentationController::DismissalWillBegin(bool) {
    if (effectView_) effectView_->Dismiss([&backdrop = effectView_->Owner()] { backdrop.Destroy(); });
}

}  // namespace Pelmar::UI
