/*
 * Fits screen canvases to their cameras and draws canvas trees. ScreenCanvases keeps handles to
 * canvases in screen mode and refits them in the layout phase and on rotation; SetRenderMode
 * maintains that list. Draw starts only at canvases that sort themselves, and DrawBranch walks
 * down from there, leaving out nested canvases that are disabled or override sorting.
 */
#include "engine/interface/canvas/Canvas.hpp"

#include <vector>

#include "engine/graphics/DrawContext.hpp"
#include "engine/interface/canvas/CanvasNode.hpp"
#include "engine/interface/canvas/CanvasScaler.hpp"
#include "engine/interface/canvas/Graphic.hpp"
#include "engine/interface/canvas/RectMask.hpp"
#include "engine/interface/layout/LayoutRebuilder.hpp"
#include "engine/rendering/Camera.hpp"
#include "engine/rendering/Screen.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/LayoutRect.hpp"
#include "engine/scene/SceneObject.hpp"

namespace Pelmar::Engine {
namespace {

/// Keeps the canvases that are in screen space on their cameras.
struct ScreenCanvases : Object {
    ScreenCanvases() {
        Runtime::On(Phase::Layout).Subscribe(*this, [this] { FitAll(); });
        Screen::Rotated().Subscribe(*this, [this] { FitAll(); });
    }

    void FitAll() {
        std::erase(canvases, nullptr);
        // By index: a resize hook may make a canvas.
        for (std::size_t index = 0; index < canvases.size(); ++index) {
            // The handle is checked again because a hook run by an earlier fit may have destroyed
            // this canvas.
            if (Canvas* canvas = canvases[index].Get()) canvas->FitToScreen();
        }
    }

    std::vector<Handle<Canvas>> canvases;
};

void DrawBranch(const SceneObject& object, const Canvas& canvas, float alpha, DrawContext& context) {
    const CanvasNode node(object);
    if (node.IsCutOffFrom(canvas)) return;
    // alpha is a by-value parameter, so a group fades its own branch and not its siblings. At zero
    // the whole branch is skipped.
    if (node.group) alpha *= node.group->Alpha();
    if (alpha <= 0) return;

    if (node.mask) {
        const Rect clip = node.mask->WorldRect();
        // Returning before PushClip keeps the pushes and pops balanced.
        if (!context.IsVisible(clip)) return;
        context.PushClip(clip, node.mask->WorldCornerRadius());
    }
    if (node.graphic) node.graphic->Draw(context, alpha);
    for (const Transform* child : object.GetTransform().Children()) {
        if (child->Owner().ActiveSelf()) DrawBranch(child->Owner(), canvas, alpha, context);
    }
    if (node.mask) context.PopClip();
}

}  // namespace

void Canvas::ForceUpdateCanvases() {
    // Fitting can change canvas sizes, so it comes before the layout that depends on them.
    Runtime::Get<ScreenCanvases>().FitAll();
    LayoutRebuilder::Current().Rebuild();
}

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    auto& canvases = Runtime::Get<ScreenCanvases>().canvases;
    // Removing first keeps a canvas from being listed twice when the mode is set again.
    std::erase(canvases, this);
    if (mode == RenderMode::ScreenSpaceCamera) canvases.emplace_back(this);
    FitToScreen();
}

Camera& Canvas::WorldCamera() {
    // A camera set on a nested canvas is not consulted; the root's handle decides, with the main
    // camera when it is empty.
    Camera* camera = RootCanvas().worldCamera_.Get();
    return camera ? *camera : Camera::Main();
}

void Canvas::SetWorldCamera(Camera& camera) {
    worldCamera_ = &camera;
    FitToScreen();
}

void Canvas::SortAt(SortingLayer layer, int order) {
    overrideSorting_ = true;
    SetSorting({layer, order});
}

Canvas& Canvas::RootCanvas() {
    // IsRootCanvas has already ruled out a missing parent or canvas above, so the pointers can be
    // followed.
    return IsRootCanvas() ? *this : Owner().Parent()->FindInParents<Canvas>()->RootCanvas();
}

bool Canvas::IsRootCanvas() const {
    return !Owner().Parent() || !Owner().Parent()->FindInParents<Canvas>();
}

void Canvas::FitToScreen() {
    if (renderMode_ != RenderMode::ScreenSpaceCamera || !IsRootCanvas()) return;
    const CanvasScaler* scaler = Owner().GetComponent<CanvasScaler>();
    // Pixels divided by pixels per unit: 1920 by 1080 at a factor of 2 gives 960 by 540 units.
    const Vec2 size = Vec2(Screen::Width(), Screen::Height()) / (scaler ? scaler->ScaleFactor() : Screen::Scale());
    LayoutRect& rect = GetLayoutRect();
    rect.SetSize(size);

    // Only now: whoever watches the size may have adjusted the camera to it.
    const Camera& camera = WorldCamera();
    // Matches heights: a view 10 high over 540 units gives a scale of about 0.0185.
    rect.SetLocalScale(camera.ViewSize().y / size.y);
    rect.SetAngle(camera.GetTransform().Angle());
    // Puts the rectangle's centre, not its origin, on the camera. LocalToWorld includes scale and
    // angle, so both must be set before this.
    rect.SetPosition(camera.GetTransform().Position() - rect.LocalToWorld().MapVector(rect.LocalRect().Center()));
}

void Canvas::Draw(DrawContext& context) {
    if (!SortsItself()) return;
    // Starts at the parent because DrawBranch applies this object's own group; starting here would
    // count its alpha twice.
    const CanvasInheritance above(Owner().Parent());
    if (above.shown) DrawBranch(Owner(), *this, above.alpha, context);
}

void Canvas::OnCreate() {
    FitToScreen();
}

}  // namespace Pelmar::Engine
