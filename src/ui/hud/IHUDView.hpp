#pragma once

#include "engine/interface/canvas/CanvasGroup.hpp"
#include "engine/scene/SceneObject.hpp"

namespace Pelmar::UI {

enum class HUDType { LOADING };

/// The base of the views that `HUDController` shows.
class IHUDView : public Engine::Component {
public:
    virtual void Init() {}

    /// The template must have one.
    Engine::CanvasGroup& CanvasGroup() const { return *Owner().GetComponent<Engine::CanvasGroup>(); }
};

}  // namespace Pelmar::UI
