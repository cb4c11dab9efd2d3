#pragma once

#include <memory>
#include <string>

#include "engine/runtime/Handle.hpp"

namespace Pelmar::Engine {
class SceneObject;
}

namespace Pelmar::UI {

class UIViewController;

/// Accompanies one presentation of a screen, which owns it. Derived classes put a backdrop under the screen.
class PresentationController {
public:
    PresentationController(UIViewController& presented, UIViewController& presenting);
    virtual ~PresentationController() = default;

    virtual void PresentationWillBegin(bool /*animated*/) {}
    /// Comes a second time, without animation, when a running dismissal is cut short.
    virtual void DismissalWillBegin(bool /*animated*/) {}
    /// The presented screen has been uncovered, or covered by another.
    virtual void SetActive(bool /*active*/) {}

protected:
    /// Puts `backdrop` beside the presented screen's view, which is built if need be, names it and sorts it.
    void PlaceBackdrop(Engine::SceneObject& backdrop, const std::string& kind) const;
    /// Draws `sceneObject` under the presented screen and over everything below, and lets it take touches.
    void SortSceneObjectForPresentation(Engine::SceneObject& sceneObject) const;

    Handle<UIViewController> presented_;
    Handle<UIViewController> presenting_;
};

using PresentationControllerPtr = std::unique_ptr<PresentationController>;

/// Implemented by a screen that wants a backdrop; it sets its `transitioningDelegate` to itself.
class TransitioningDelegate {
public:
    virtual ~TransitioningDelegate() = default;

    /// None means no backdrop.
    virtual PresentationControllerPtr PresentationController(UIViewController& presented,
                                                             UIViewController& presenting) = 0;
};

}  // namespace Pelmar::UI
