#include "ui/hud/LoadingView.hpp"

#include "engine/interface/canvas/Canvas.hpp"
#include "engine/interface/canvas/CanvasGroup.hpp"
#include "engine/tweens/Tweens.hpp"
#include "ui/layout/ViewExtensions.hpp"
#include "ui/screens/ScreenCanvases.hpp"
#include "ui/theme/Make.hpp"
#include "ui/views/UIFactory.hpp"
#include "ui/widgets/ImageGradient.hpp"

namespace Pelmar::UI {
namespace {

constexpr int kLoadingViewOrder = 10000;
constexpr std::string_view kLoadingViewFadeId = "LoadingViewFade";

}  // namespace

LoadingView& LoadingView::Build() {
    auto& view = BuildRoot<LoadingView>();
    view.Owner().AddComponent<Engine::CanvasGroup>();
    view.backgroundImage_ = &Make::Block(view, "Background", Frame::Fill(), Theme::kPaper);
    view.backgroundImage_->SetTakesTouches(true);
    view.logoImage_ = &Make::Picture(view, "ui/gem", Frame::At(Anchor::kCenter, {80, 80}, {0, 30}));
    ImageGradient::AddTo(*view.logoImage_, Theme::kBlush, Theme::kDeepPink);
    view.textComponent_ = &Make::Text(view, "Text", Frame::At(Anchor::kCenter, {300, 44}, {0, -44}), Theme::kBody);
    return view;
}

LoadingView& LoadingView::AddView() {
    auto& view = UIFactory::Create<LoadingView>();
    view.GetTransform().SetParent(&ScreenCanvases::Main().GetTransform());
    ScreenCanvases::AddTouchableCanvas(view.Owner(), SortingLayerExtensions::GetTopLayer(), kLoadingViewOrder);
    view.Owner().SetTag(std::string(TAG));
    return view;
}

void LoadingView::RemoveViews() {
    for (Engine::SceneObject* object : Engine::Scene::Current().FindAllWithTag(TAG)) object->Destroy();
}

void LoadingView::AnimateShow(float duration) {
    GetCanvasGroup()->SetAlpha(0);
    FadeTo(1, duration);
}

void LoadingView::AnimateHide(float duration) {
    FadeTo(0, duration);
}

void LoadingView::FadeTo(float alpha, float duration) {
    Tweens::Kill({*this, kLoadingViewFadeId});
    Tweens::Fade(*GetCanvasGroup(), alpha, duration).SetTarget(*this).SetId(kLoadingViewFadeId);
}

}  // namespace Pelmar::UI
