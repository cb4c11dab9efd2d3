#pragma once

#include "engine/interface/pointer/PointerEvent.hpp"
#include "engine/runtime/Log.hpp"

namespace Pelmar::UI::PointerEventExtension {

/// Only the first finger and the mouse act on buttons and lists.
inline bool IsPointerTouchValid(const Engine::PointerEvent& event) {
    if (event.pointerId <= 0) return true;
    Log::Message("MultiTouch block this interaction for pointer id {0}", event.pointerId);
    return false;
}

}  // namespace Pelmar::UI::PointerEventExtension
