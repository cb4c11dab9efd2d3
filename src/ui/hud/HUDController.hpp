#pragma once

#include "engine/runtime/Handle.hpp"
#include "ui/hud/LoadingHUDView.hpp"

namespace Pelmar::Engine {
class Canvas;
}

namespace Pelmar::UI {

class BlurEffectView;

/// Blocks the screen with a blurred backdrop and a panel while something loads.
class HUDController final : public Engine::Object {
public:
    static HUDController& Instance();

    /// Replaces a HUD that is still there.
    static void ShowLoadingHUD(const LoadingHUDData& loadingData, float animationDuration);
    /// Does nothing when no HUD is shown.
    static void Hide(float animationDuration);

    HUDController();

private:
    void SetBlurEffectView();
    void CreateLoadingHUD(const LoadingHUDData& loadingData);
    void AnimateShow(float animationDuration);
    void HideHUD(float animationDuration);
    void DestroyHUD();

    Handle<IHUDView> hudView_;
    Handle<BlurEffectView> effectView_;
    Handle<Engine::Canvas> hudCanvas_;
};

}  // namespace Pelmar::UI
