/*
 * Applies the device's scale factor to the canvases under the current scene's roots and sizes the
 * cameras to match. The start step walks those roots and records the cameras it meets in a list
 * held by the runtime rather than by the component. That lets the static resize run again later
 * without another walk. Destroying the component empties the list.
 */
#include "core/device/OnStartSceneInitializer.hpp"

#include <vector>

#include "core/device/DeviceUtility.hpp"
#include "engine/interface/canvas/CanvasScaler.hpp"
#include "engine/rendering/Camera.hpp"
#include "engine/rendering/Screen.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/Scene.hpp"

namespace Pelmar::Utility {
namespace {

struct SceneCameras {
    std::vector<Handle<Engine::Camera>> list;
};

}  // namespace

void OnStartSceneInitializer::UpdateOrthographicSize() {
    // Half the height, as the size is measured from the view's centre: 1920 pixels at a scale
    // factor of 2 give 480.
    const float halfHeight = static_cast<float>(Engine::Screen::Height()) * 0.5f / DeviceUtility::ScaleFactor();
    for (const auto& camera : Engine::Runtime::Get<SceneCameras>().list) {
        if (camera) camera->SetOrthographicSize(halfHeight);
    }
}

void OnStartSceneInitializer::OnStart() {
    SetScaleFactorInScene();
}

void OnStartSceneInitializer::OnDestroy() {
    Engine::Runtime::Get<SceneCameras>().list.clear();
}

void OnStartSceneInitializer::SetScaleFactorInScene() {
    // A copy, because scaling a canvas runs layout code that may make objects.
    const std::vector<Engine::Transform*> roots = Engine::Scene::Current().Roots();
    for (const Engine::Transform* root : roots) {
        if (auto* scaler = root->Owner().FindInChildren<Engine::CanvasScaler>()) {
            // A root with a scaler stops here, so a camera below the same root is not recorded.
            scaler->SetScaleFactor(DeviceUtility::ScaleFactor());
        } else if (auto* camera = root->Owner().FindInChildren<Engine::Camera>()) {
            Engine::Runtime::Get<SceneCameras>().list.emplace_back(camera);
        }
    }
    UpdateOrthographicSize();
}

}  // namespace Pelmar::Utility
