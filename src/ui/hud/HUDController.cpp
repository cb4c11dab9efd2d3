#include "ui/hud/HUDController.hpp"

#include "engine/assets/Assets.hpp"
#include "engine/interface/canvas/CanvasScaler.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/tweens/Tweens.hpp"
#include "ui/presentation/BlurEffectView.hpp"
#include "ui/screens/ScreenCanvases.hpp"

namespace Pelmar::UI {

static_assert(Engine::SortingLayers::Find("HUD") == Engine::SortingLayers::kTop,
              "You should add a sorting layer named 'HUD' on top of all your layers to use the HUDController");

HUDController& HUDController::Instance() {
    return Engine::Runtime::Get<HUDController>();
}

HUDController::HUDController() {
    auto& object = Engine::SceneObject::CreateRect("HUDCanvas");
    hudCanvas_ = &ScreenCanvases::AddTouchableCanvas(object, Engine::SortingLayer::HUD, 0);
    hudCanvas_->SetRenderMode(Engine::Canvas::RenderMode::ScreenSpaceCamera);
    object.AddComponent<Engine::CanvasScaler>();
    Engine::Canvas::ForceUpdateCanvases();
}

void HUDController::ShowLoadingHUD(const LoadingHUDData& loadingData, float animationDuration) {
    HUDController& hud = Instance();
    Log::Assert(!hud.hudView_ && !hud.effectView_,
                "HUD has not been destroyed correctly or has not been hidden since last time he was shown");
    hud.DestroyHUD();
    hud.SetBlurEffectView();
    hud.CreateLoadingHUD(loadingData);
    hud.AnimateShow(animationDuration);
}

void HUDController::Hide(float animationDuration) {
    Instance().HideHUD(animationDuration);
}

void HUDController::SetBlurEffectView() {
    effectView_ = &Engine::Assets::FindTemplate<BlurEffectView>().Instantiate(&hudCanvas_->GetTransform());
    effectView_->Init();
    effectView_->SetClosable(false, false);
}

void HUDController::CreateLoadingHUD(const LoadingHUDData& loadingData) {
    auto& view = Engine::Assets::FindTemplate<LoadingHUDView>().Instantiate(&effectView_->GetTransform());
    view.Init();
    view.SetData(loadingData);
    hudView_ = &view;
}

void HUDController::AnimateShow(float animationDuration) {
    effectView_->StartBlur(animationDuration);
    Tweens::Fade(hudView_->CanvasGroup(), 1, animationDuration);
}

void HUDController::HideHUD(float animationDuration) {
    if (!effectView_) return;
    // By the end of the fade, another HUD may have taken this one's place.
    effectView_->Dismiss(animationDuration, [this, dismissed = effectView_] {
        if (effectView_ == dismissed) DestroyHUD();
    });
    Tweens::Kill(hudView_->CanvasGroup());
    Tweens::Fade(hudView_->CanvasGroup(), 0, animationDuration);
}

void HUDController::DestroyHUD() {
    if (effectView_) effectView_->Owner().Destroy();
    hudView_ = nullptr;
    effectView_ = nullptr;
}

}  // namespace Pelmar::UI
