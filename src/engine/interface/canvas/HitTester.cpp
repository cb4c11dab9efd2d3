/*
 * Finds the object under a touch by searching canvases from front to back. Enabled testers keep
 * themselves in a list shared through `Runtime`; `ObjectAt` gathers their canvases, converts the
 * point with each canvas's camera and walks down the tree of objects. The first hit ends the
 * search, so canvases and siblings must be visited front-most first.
 */
#include "engine/interface/canvas/HitTester.hpp"

#include <algorithm>
#include <functional>
#include <ranges>
#include <utility>
#include <vector>

#include "engine/interface/canvas/Canvas.hpp"
#include "engine/interface/canvas/CanvasNode.hpp"
#include "engine/interface/canvas/Graphic.hpp"
#include "engine/interface/canvas/RectMask.hpp"
#include "engine/interface/pointer/PointerDispatcher.hpp"
#include "engine/rendering/Camera.hpp"
#include "engine/rendering/Screen.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/SceneObject.hpp"

namespace Pelmar::Engine {
namespace {

struct RunningHitTesters {
    std::vector<const HitTester*> all;
};

std::vector<Canvas*> TouchableCanvasesFrontFirst() {
    std::vector<Canvas*> canvases;
    for (const HitTester* tester : Runtime::Get<RunningHitTesters>().all) {
        Canvas* canvas = tester->Owner().GetComponent<Canvas>();
        if (canvas && canvas->IsRunning() && canvas->SortsItself()) canvases.push_back(canvas);
    }
    // The highest sorting comes first; the creation rank decides between equals, and there the
    // newer canvas wins.
    std::ranges::sort(canvases, std::greater{},
                      [](const Canvas* canvas) { return std::pair(canvas->Sorting(), canvas->CreationRank()); });
    return canvases;
}

SceneObject* HitInBranch(SceneObject& object, const Canvas& canvas, Vec2 worldPoint) {
    const CanvasNode node(object);
    // A group that lets touches through, or a mask that misses the point, rules out the whole
    // branch, so the children are not asked.
    if (node.IsCutOffFrom(canvas) || (node.group && !node.group->BlocksTouches())) return nullptr;
    if (node.mask && !node.mask->Contains(worldPoint)) return nullptr;

    // Later siblings lie in front of earlier ones, and children in front of their parent, whose
    // own graphic is therefore tried last.
    for (const Transform* child : object.GetTransform().Children() | std::views::reverse) {
        if (!child->Owner().ActiveSelf()) continue;
        if (SceneObject* hit = HitInBranch(child->Owner(), canvas, worldPoint)) return hit;
    }
    return node.graphic && node.graphic->IsHitAt(worldPoint) ? &object : nullptr;
}

}  // namespace

SceneObject* HitTester::ObjectAt(Vec2 screenPoint) {
    // What lies past the edges is not shown, and the touch catcher of a transition does not reach there: a point
    // outside the screen, such as that of a mouse let go outside the window, touches nothing.
    const bool onScreen = screenPoint.x >= 0 && screenPoint.y >= 0 &&
                          screenPoint.x < static_cast<float>(Screen::Width()) &&
                          screenPoint.y < static_cast<float>(Screen::Height());
    if (!onScreen) return nullptr;
    for (Canvas* canvas : TouchableCanvasesFrontFirst()) {
        // Starts at the parent, because `HitInBranch` examines the canvas's own object.
        const CanvasInheritance above(canvas->Owner().Parent());
        if (!above.shown || !above.blocksTouches) continue;
        const Vec2 worldPoint = canvas->WorldCamera().ScreenToWorld(screenPoint);
        if (SceneObject* hit = HitInBranch(canvas->Owner(), *canvas, worldPoint)) return hit;
    }
    return nullptr;
}

void HitTester::OnEnable() {
    PointerDispatcher::Current();
    Runtime::Get<RunningHitTesters>().all.push_back(this);
}

// The list holds raw pointers, so a tester must leave it before it is destroyed.
void HitTester::OnDisable() {
    std::erase(Runtime::Get<RunningHitTesters>().all, this);
}

}  // namespace Pelmar::Engine
