#pragma once

#include <vector>

#include "engine/interface/pointer/PointerTrack.hpp"

namespace Pelmar::Engine {

class Selectable;
struct Touch;

/// Turns each frame's touches and wheel into the pointer events of the interface, and knows which control has the
/// focus. The first hit-tester starts it.
class PointerDispatcher final : public Object {
public:
    static PointerDispatcher& Current();

    PointerDispatcher();

    /// Whether a press at this screen point would land on a control, usable or not.
    static bool IsOnButton(Vec2 screenPoint);

    /// A press anywhere outside the selected control deselects it.
    Selectable* Selected() const { return selected_.Get(); }
    void SetSelected(Selectable* selectable);

private:
    void Dispatch(const Touch& touch);
    void Press(const Touch& touch);
    void TakeWheel();
    void SpendWheel();

    std::vector<PointerTrack> tracks_;
    Handle<Selectable> selected_;

    PointerEvent wheelEvent_;
    Handle<SceneObject> wheelTarget_;
    Vec2 unspentWheel_{0, 0};
};

}  // namespace Pelmar::Engine
