/*
 * Collects rebuild requests and layout marks, and serves them together in the layout phase.
 * Registered elements hear the first two phases, then the marked rectangles' controllers run, and
 * the elements hear the last phase once sizes are settled. Requests are held by handle, so one
 * whose object has gone is skipped.
 */
#include "engine/interface/layout/LayoutRebuilder.hpp"

#include <algorithm>
#include <utility>

#include "engine/runtime/Log.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/LayoutRect.hpp"
#include "engine/scene/SceneObject.hpp"

namespace Pelmar::Engine {
namespace {

void RunControllers(std::vector<ILayoutController*> controllers) {
    // The list is filtered once, before any controller runs, so both passes below work on the same
    // set.
    std::erase_if(controllers, [](ILayoutController* one) { return !dynamic_cast<Component&>(*one).Enabled(); });
    for (ILayoutController* controller : controllers) Log::Protect([&] { controller->SetLayoutHorizontal(); });
    for (ILayoutController* controller : controllers) Log::Protect([&] { controller->SetLayoutVertical(); });
}

void Announce(const std::vector<Handle<IRebuildable>>& elements, RebuildPhase phase) {
    for (const auto& element : elements) {
        if (element) Log::Protect([&] { element->Rebuild(phase); });
    }
}

}  // namespace

LayoutRebuilder& LayoutRebuilder::Current() {
    return Runtime::Get<LayoutRebuilder>();
}

LayoutRebuilder::LayoutRebuilder() {
    Runtime::On(Phase::Layout).Subscribe(*this, [this] { Rebuild(); });
}

void LayoutRebuilder::Register(IRebuildable& element) {
    // A second request before the rebuild adds nothing, so an element hears each phase once.
    if (std::ranges::count(elements_, &element, &Handle<IRebuildable>::Get) == 0) elements_.emplace_back(&element);
}

void LayoutRebuilder::Unregister(IRebuildable& element) {
    std::erase(elements_, &element);
}

void LayoutRebuilder::MarkForLayout(LayoutRect& rect) {
    if (std::ranges::count(marked_, &rect, &Handle<LayoutRect>::Get) == 0) marked_.emplace_back(&rect);
}

void LayoutRebuilder::RebuildNow(LayoutRect& rect) {
    RunControllers(rect.Owner().FindAllInChildren<ILayoutController>());
}

void LayoutRebuilder::Rebuild() {
    if (std::exchange(rebuilding_, true)) return;
    // Taking the list out first means that an element registering during the rebuild waits for the
    // next one.
    const auto elements = std::exchange(elements_, {});
    Announce(elements, RebuildPhase::PreLayout);
    Announce(elements, RebuildPhase::Layout);
    // Taken only now, so marks made in the two phases above are still served in this rebuild;
    // those made by the controllers wait.
    for (const auto& rect : std::exchange(marked_, {})) {
        if (rect) RunControllers(rect->Owner().GetComponents<ILayoutController>());
    }
    Announce(elements, RebuildPhase::PostLayout);
    rebuilding_ = false;
}

}  // namespace Pelmar::Engine
