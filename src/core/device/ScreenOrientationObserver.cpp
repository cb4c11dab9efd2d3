/*
 * Compares the device's orientation with the stored one whenever the rect is resized, and raises
 * the event when they differ. The shared observer is made on first request, on the tagged main
 * canvas or else on a new host object.
 */
#include "core/device/ScreenOrientationObserver.hpp"

#include "core/device/OnStartSceneInitializer.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/Scene.hpp"

namespace Pelmar::Utility {

ScreenOrientationObserver& ScreenOrientationObserver::Instance() {
    struct LazyInstance {
        Handle<ScreenOrientationObserver> observer = &CreateInstance();
    };
    return *Engine::Runtime::Get<LazyInstance>().observer;
}

ScreenOrientationObserver& ScreenOrientationObserver::CreateInstance() {
    Engine::SceneObject* host = Engine::Scene::Current().FindWithTag("MainCanvas");
    if (host == nullptr) {
        host = &Engine::SceneObject::Create("(singleton)DefaultOrientationObserver");
        Log::Warning("OrientationObserver must be called with a canvas tagged as 'MainCanvas' in scene");
    }
    auto& observer = host->AddComponent<ScreenOrientationObserver>();
    // Subscribed before the observer is returned, so the cameras are refitted ahead of the
    // listeners that callers add.
    observer.OnOrientationDidChanged.Subscribe([](auto) { OnStartSceneInitializer::UpdateOrthographicSize(); });
    return observer;
}

void ScreenOrientationObserver::ForceOrientationChange() {
    // Stored before raising, so a listener that triggers another resize does not set off the same
    // report again.
    orientation_ = DeviceUtility::Orientation();
    OnOrientationDidChanged.Raise(orientation_);
}

void ScreenOrientationObserver::OnRectResized() {
    if (DeviceUtility::Orientation() != orientation_) ForceOrientationChange();
}

}  // namespace Pelmar::Utility
