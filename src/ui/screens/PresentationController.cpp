/*
 * Sets a backdrop beside the presented screen's view and gives it a canvas that sorts just below
 * that view. Both steps take their bearings from the view, so asking for it here builds it first.
 */
#include "ui/screens/PresentationController.hpp"

#include "engine/interface/canvas/Canvas.hpp"
#include "ui/screens/ScreenCanvases.hpp"
#include "ui/screens/UIViewController.hpp"

namespace Pelmar::UI {

PresentationController::PresentationController(UIViewController& presented, UIViewController& presenting)
    : presented_(&presented), presenting_(&presenting) {}

void PresentationController::PlaceBackdrop(Engine::SceneObject& backdrop, const std::string& kind) const {
    const UIView& view = presented_->MainView();
    Engine::Transform& transform = backdrop.GetTransform();
    transform.SetParent(view.GetTransform().Parent());
    transform.SetSiblingIndex(transform.SiblingIndex() - 1);
    backdrop.SetName(kind + " for " + view.Owner().Name());
    SortSceneObjectForPresentation(backdrop);
}

void PresentationController::SortSceneObjectForPresentation(Engine::SceneObject& sceneObject) const {
    const UIView& view = presented_->MainView();
    // Half the offset lands between two screens: if the offset were 10, a view at 30 above one at
    // 20 would get its backdrop at 25. An offset below 2 would halve to 0 and leave no gap.
    const int order = view.GetSortingOrder() - UIViewController::kSortingOrderOffset / 2;
    ScreenCanvases::AddTouchableCanvas(sceneObject, view.GetSortingLayer(), order);
}

}  // namespace Pelmar::UI
