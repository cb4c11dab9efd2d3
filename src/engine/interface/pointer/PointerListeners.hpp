#pragma once

#include "engine/interface/pointer/PointerEvent.hpp"

// A component receives a pointer event by implementing its interface. The event goes to the nearest object, from the
// one that was hit upwards, with a running listener of that kind, and there to each such listener in turn.
namespace Pelmar::Engine {

/// Unlike the others, enter and exit reach the hit object and all its ancestors. The mouse does not hover: like a
/// finger, it enters as it presses and exits once it has let go.
class IPointerEnterListener {
public:
    virtual ~IPointerEnterListener() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class IPointerExitListener {
public:
    virtual ~IPointerExitListener() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

class IPointerDownListener {
public:
    virtual ~IPointerDownListener() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Reaches the object that was pressed, wherever the pointer is by now: when it lifts, or as soon as another object
/// begins to drag it.
class IPointerUpListener {
public:
    virtual ~IPointerUpListener() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// A press and a release on the same object. An object that drags the pointer itself still gets the click.
class IPointerClickListener {
public:
    virtual ~IPointerClickListener() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// A whole drag stays with the object that was chosen at the press.
class IDragListener {
public:
    virtual ~IDragListener() = default;
    /// At the press.
    virtual void OnInitializePotentialDrag(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class IScrollListener {
public:
    virtual ~IScrollListener() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

}  // namespace Pelmar::Engine
