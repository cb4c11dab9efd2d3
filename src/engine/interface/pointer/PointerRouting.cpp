/*
 * Walks up from an object to the nearest one that listens to a kind of event, and delivers events
 * to the components of a single object. Both steps ask the same question of a component: does it
 * yield a receiver for this kind just now? Choosing a target and sending to it are separate, so a
 * caller can keep a target from the press and send to it later.
 */
#include "engine/interface/pointer/PointerRouting.hpp"

#include <algorithm>
#include <functional>

#include "engine/interface/pointer/EventTrigger.hpp"
#include "engine/interface/pointer/PointerListeners.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/scene/SceneObject.hpp"

namespace Pelmar::Engine::PointerRouting {
namespace {

using Kind = PointerEventKind;
using Receiver = std::function<void(const PointerEvent&)>;

constexpr std::array kDragKinds{Kind::PotentialDrag, Kind::BeginDrag, Kind::Drag, Kind::EndDrag};

template <class Listener>
Receiver Bind(Component& component, void (Listener::*method)(const PointerEvent&)) {
    // A cross-cast from the component to an interface it may implement beside its base; null means
    // that it does not listen.
    auto* listener = dynamic_cast<Listener*>(&component);
    return listener ? std::bind_front(method, listener) : Receiver{};
}

/// Empty when the component does not listen to `kind`.
Receiver ReceiverOf(Component& component, Kind kind) {
    // Checked again at each send, so a component that stopped running after its object was chosen
    // as the target hears nothing more.
    if (!component.IsRunning()) return {};
    if (auto* trigger = dynamic_cast<EventTrigger*>(&component)) {
        // A trigger counts as a listener only for kinds with a callback, so an empty one does not
        // keep the event from the ancestors.
        if (!trigger->On(kind).HasListeners()) return {};
        return [trigger, kind](const PointerEvent& event) { trigger->On(kind).Raise(event); };
    }
    switch (kind) {
        case Kind::Enter:
            return Bind(component, &IPointerEnterListener::OnPointerEnter);
        case Kind::Down:
            return Bind(component, &IPointerDownListener::OnPointerDown);
        case Kind::PotentialDrag:
            return Bind(component, &IDragListener::OnInitializePotentialDrag);
        case Kind::BeginDrag:
            return Bind(component, &IDragListener::OnBeginDrag);
        case Kind::Drag:
            return Bind(component, &IDragListener::OnDrag);
        case Kind::Up:
            return Bind(component, &IPointerUpListener::OnPointerUp);
        case Kind::Click:
            return Bind(component, &IPointerClickListener::OnPointerClick);
        case Kind::EndDrag:
            return Bind(component, &IDragListener::OnEndDrag);
        case Kind::Exit:
            return Bind(component, &IPointerExitListener::OnPointerExit);
        case Kind::Scroll:
            return Bind(component, &IScrollListener::OnScroll);
    }
    return {};
}

bool Listens(Component& component, Kind kind) {
    const auto hears = [&](Kind heard) { return static_cast<bool>(ReceiverOf(component, heard)); };
    // A trigger with a callback for BeginDrag alone is thus still found as the target for Drag,
    // which is the kind a track looks up at the press. Sending it Drag then simply reaches no
    // receiver.
    return std::ranges::count(kDragKinds, kind) > 0 ? std::ranges::any_of(kDragKinds, hears) : hears(kind);
}

}  // namespace

SceneObject* FindTarget(SceneObject* object, PointerEventKind kind) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (Listens(*component, kind)) return object;
        }
    }
    return nullptr;
}

void Send(SceneObject* target, PointerEventKind kind, const PointerEvent& event) {
    if (!target) return;
    // By index: a listener may add components.
    for (std::size_t index = 0, count = target->Components().size(); index < count; ++index) {
        // Built just before its call, so a component that an earlier listener stopped is passed
        // over.
        if (const Receiver receiver = ReceiverOf(*target->Components()[index], kind)) {
            Log::Protect([&] { receiver(event); });
        }
    }
}

}  // namespace Pelmar::Engine::PointerRouting
