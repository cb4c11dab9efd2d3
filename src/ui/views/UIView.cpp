/*
 * Keeps a view's links to its own canvas group and background, to its child views and to the scene
 * objects that it must destroy. They are handles, which turn empty when their object is gone. The
 * canvas travels downwards: a child takes its parent's canvas when it is added, and a later change
 * passes through the whole tree.
 */
#include "ui/views/UIView.hpp"

#include "engine/interface/canvas/Canvas.hpp"
#include "engine/interface/canvas/CanvasGroup.hpp"
#include "engine/interface/images/RawImage.hpp"

namespace Pelmar::UI {

UIView& UIView::Build() {
    auto& view = BuildRoot<UIView>();
    view.Owner().AddComponent<Engine::RawImage>();
    view.Owner().AddComponent<Engine::CanvasGroup>();
    return view;
}

void UIView::OnCreate() {
    background_ = Owner().GetComponent<Engine::RawImage>();
}

void UIView::OnDestroy() {
    for (const auto& object : childrenSceneObjects_) {
        // An object may have been destroyed before this view; its handle is then empty.
        if (object) object->Destroy();
    }
}

void UIView::Reset() {
    FindComponents();
}

void UIView::Init() {
    if (initialized_) return;
    FindComponents();
    initialized_ = true;
}

void UIView::FindComponents() {
    if (!canvasGroup_) canvasGroup_ = Owner().GetComponent<Engine::CanvasGroup>();
    if (!background_) background_ = Owner().GetComponent<Engine::RawImage>();
}

void UIView::SetLayout() {
    for (UIView* child : Children()) child->SetLayout();
}

void UIView::AddSubView(UIView& child) {
    child.SetRenderingCanvas(renderingCanvas_.Get());
    child.GetTransform().SetParent(&GetTransform());
    // Drops the handles of destroyed children, so that the list does not grow as views come and
    // go.
    std::erase(children_, nullptr);
    children_.emplace_back(&child);
    OnSubViewAdded(child);
}

void UIView::AddSubObject(Engine::SceneObject& object) {
    childrenSceneObjects_.emplace_back(&object);
}

std::vector<UIView*> UIView::Children() const {
    // The result is a new list, so a child's SetLayout may add views to this one without upsetting
    // the caller's loop.
    std::vector<UIView*> living;
    for (const auto& child : children_) {
        if (child) living.push_back(child.Get());
    }
    return living;
}

void UIView::SetRenderingCanvas(Engine::Canvas* canvas) {
    renderingCanvas_ = canvas;
    for (UIView* child : Children()) child->SetRenderingCanvas(canvas);
}

Engine::SortingLayer UIView::GetSortingLayer() const {
    return renderingCanvas_->GetSortingLayer();
}

int UIView::GetSortingOrder() const {
    return renderingCanvas_->SortingOrder();
}

Color UIView::BackgroundColor() const {
    return background_->GetColor();
}

void UIView::SetBackgroundColor(Color color) {
    background_->SetColor(color);
}

bool UIView::BackgroundActive() const {
    return background_->Enabled();
}

void UIView::SetBackgroundActive(bool active) {
    background_->SetEnabled(active);
}

}  // namespace Pelmar::UI
