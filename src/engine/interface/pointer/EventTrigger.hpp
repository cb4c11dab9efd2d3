#pragma once

#include <array>

#include "engine/interface/pointer/PointerEvent.hpp"
#include "engine/runtime/Event.hpp"
#include "engine/scene/Component.hpp"

namespace Pelmar::Engine {

/// Relays the pointer events of its object to callbacks. Kinds without a callback pass on to the ancestors.
class EventTrigger final : public Component {
public:
    Event<const PointerEvent&>& On(PointerEventKind kind) { return events_[static_cast<std::size_t>(kind)]; }

private:
    std::array<Event<const PointerEvent&>, static_cast<std::size_t>(PointerEventKind::Scroll) + 1> events_;
};

}  // namespace Pelmar::Engine
