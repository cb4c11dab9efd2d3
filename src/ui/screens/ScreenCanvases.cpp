/*
 * Creates the root canvas when it is first needed and hangs further canvases with their own
 * sorting on objects below it. Since the lookup by tag goes through the same accessor, it too can
 * be what creates the root.
 */
#include "ui/screens/ScreenCanvases.hpp"

#include "core/device/DeviceUtility.hpp"
#include "engine/assets/Template.hpp"
#include "engine/interface/canvas/Canvas.hpp"
#include "engine/interface/canvas/CanvasScaler.hpp"
#include "engine/interface/canvas/HitTester.hpp"
#include "engine/interface/canvas/RectMask.hpp"
#include "engine/rendering/Camera.hpp"
#include "engine/runtime/Runtime.hpp"

namespace Pelmar::UI::ScreenCanvases {
namespace {

// One slot is kept by the runtime. The handle does not own the canvas, and an empty one makes Main
// build a canvas.
struct MainCanvasSlot {
    Handle<Engine::Canvas> canvas;
};

Engine::Canvas& GenerateMainCanvas() {
    Engine::SceneObject& object = Engine::SceneObject::CreateRect("MainCanvas_Generated");
    object.SetTag("MainCanvas");
    object.AddComponent<Engine::RectMask>();
    auto& canvas = object.AddComponent<Engine::Canvas>();
    canvas.SetRenderMode(Engine::Canvas::RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(Engine::Camera::Main());
    object.AddComponent<Engine::CanvasScaler>().SetScaleFactor(DeviceUtility::ScaleFactor());
    object.AddComponent<Engine::HitTester>();
    return canvas;
}

}  // namespace

Engine::Canvas& Main() {
    // A reference to the slot, so that the assignment below is seen by the next call.
    Handle<Engine::Canvas>& canvas = Engine::Runtime::Get<MainCanvasSlot>().canvas;
    if (!canvas) {
        canvas = &Engine::Template<Engine::Canvas>(GenerateMainCanvas).Instantiate();
        // Brings the new canvas up to date before its first user places anything on it.
        Engine::Canvas::ForceUpdateCanvases();
    }
    return *canvas;
}

std::vector<Engine::SceneObject*> Tagged(std::string_view tag) {
    // The result is a separate list, so a caller may destroy the objects in it while looping, as
    // the removal of touch catchers does.
    std::vector<Engine::SceneObject*> found;
    for (const Engine::Transform* child : Main().GetTransform().Children()) {
        if (child->Owner().Tag() == tag) found.push_back(&child->Owner());
    }
    return found;
}

Engine::Canvas& AddTouchableCanvas(Engine::SceneObject& object, Engine::SortingLayer layer, int order) {
    auto& canvas = object.AddComponent<Engine::Canvas>();
    // The layer and order given here place the object, not its position among its siblings.
    canvas.SortAt(layer, order);
    object.AddComponent<Engine::HitTester>();
    return canvas;
}

}  // namespace Pelmar::UI::ScreenCanvases
