/*
 * Prepares what the whole game shares when the scene starts, and creates the loading screen as its
 * last step, once the experiments, the gyroscope, the gem batches and the session count have been
 * dealt with.
 */
#include "app/data/startup/Main.hpp"

#include "app/data/preferences/PlayerProps.hpp"
#include "app/data/startup/LoadingViewController.hpp"
#include "core/abtesting/ABTestingManager.hpp"
#include "engine/rendering/Screen.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/services/Device.hpp"
#include "engine/services/Service.hpp"
#include "gems/batches/GPURendererGemBlur.hpp"
#include "gems/batches/GPUSpriteManager.hpp"

namespace Pelmar::Vorlin {
namespace {

constexpr float kGemBlurSeconds = 1.f / 600;
constexpr float kGemBlurWeight = 2.5f;

}  // namespace

void Main::AllowRotationIf(bool allow, bool forcePortrait) {
    Engine::Screen::SetAutoRotation(allow);
    // `forcePortrait` counts only while `allow` is false. With both false, auto-rotation is
    // switched off and the orientation is not touched.
    if (!allow && forcePortrait) Engine::Screen::SetOrientation(Engine::ScreenOrientation::Portrait);
}

void Main::OnCreate() {
    Log::SetFilter(Log::Level::Warning);
}

void Main::OnStart() {
    ABTesting::ABTestingManager::Initialize();
    Engine::Service<Engine::IGyroscope>().SetEnabled(true);
    Owner().AddComponent<Gems::GPUSpriteManager>();
    Gems::GPURendererGemBlur::SetGlobalBlurDuration(kGemBlurSeconds);
    Gems::GPURendererGemBlur::SetGlobalBlurWeight(kGemBlurWeight);
    PlayerProps::IncSessionCount();
    UI::UIViewController::Create<LoadingViewController>();
}

}  // namespace Pelmar::Vorlin
