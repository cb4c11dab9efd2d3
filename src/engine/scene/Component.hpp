#pragma once

#include <cstdint>

#include "engine/runtime/Handle.hpp"

namespace Pelmar::Engine {

class LayoutRect;
class Routine;
class RunningRoutine;
class SceneObject;
class Transform;

/// A behaviour attached to a scene object, which owns it. Made with `SceneObject::AddComponent`; a constructor cannot
/// reach the object yet, so set-up belongs in `OnCreate`.
class Component : public Object {
public:
    SceneObject& Owner() const { return *owner_; }
    Transform& GetTransform() const;
    /// Throws unless the object was made with a layout rectangle.
    LayoutRect& GetLayoutRect() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`: created, enabled, and on an object that is active in the hierarchy.
    bool IsRunning() const { return running_; }

    /// Removes this component alone, at the end of the frame.
    void DestroyComponent();
    /// True once this component, its object or an ancestor has been marked for the end of the frame.
    bool IsBeingDestroyed() const;

    /// Runs `routine` up to its first wait. It ends with this component, or when its object is switched off.
    Handle<RunningRoutine> StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineEpoch_; }

protected:
    /// At once when the component is added, even to an inactive object; in a template, once all of it is built.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before the first per-frame hook.
    virtual void OnStart() {}
    /// The size of the object's layout rectangle has changed.
    virtual void OnRectResized() {}
    /// At the end of the frame, after `OnDisable`, while all that goes with it still stands.
    virtual void OnDestroy() {}
    /// These two reach every component on an active object.
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnQuit() {}

private:
    friend class LayoutRect;
    friend class RunningRoutine;
    friend class Scene;
    friend class SceneObject;

    enum FrameHook : std::uint8_t { kPhysicsStepHook = 1, kUpdateHook = 2, kAfterUpdateHook = 4, kAllFrameHooks = 7 };

    // Override these like the others. The defaults strike the hook off for the whole class, so that it costs nothing
    // per frame; they are private so that no override calls them.
    virtual void OnPhysicsStep() { *classHooks_ &= ~kPhysicsStepHook; }
    virtual void OnUpdate() { *classHooks_ &= ~kUpdateHook; }
    virtual void OnAfterUpdate() { *classHooks_ &= ~kAfterUpdateHook; }

    template <class T>
    static inline std::uint8_t hooksOfClass_ = kAllFrameHooks;

    /// Calls `OnEnable` or `OnDisable` if the state asks for it.
    void UpdateRunning();

    SceneObject* owner_ = nullptr;
    std::uint8_t* classHooks_ = nullptr;
    std::uint32_t routineEpoch_ = 0;
    std::uint8_t listedHooks_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool marked_ = false;
    bool destroyed_ = false;
};

}  // namespace Pelmar::Engine
