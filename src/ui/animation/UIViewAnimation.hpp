#pragma once

#include "engine/routines/Routine.hpp"
#include "engine/runtime/Event.hpp"
#include "engine/scene/Component.hpp"
#include "ui/views/UIViewList.hpp"

namespace Pelmar::UI {

class UIView;

/// The base of an animation of the view on the same object. A derived class overrides `Execute` and `Stop`, applies the
/// state flags, and calls `InvokeOnAnimationCompleted` at its end.
class UIViewAnimation : public Engine::Component {
public:
    /// Each raise removes all listeners, so subscribe before every run.
    Engine::Event<> OnAnimationStarted;
    Engine::Event<> OnAnimationCompleted;

    UIViewList::ANIMATION id = UIViewList::ANIMATION::SHOW_ALL;
    float duration = 0.5f;
    bool startAnimationVisibleState = true;
    bool startAnimationInteractableState = true;
    bool completeAnimationVisibleState = true;
    bool completeAnimationInteractableState = true;

    /// Finds the view; acts only once.
    virtual void Init();
    void Reset();
    void Play(bool instant = false);
    virtual void Stop(bool complete);

    UIView* View() const { return view_.Get(); }
    bool Complete() const { return complete_; }
    bool Initialized() const { return initialized_; }

protected:
    virtual void Execute();
    virtual void InvokeOnAnimationCompleted();

private:
    Handle<UIView> view_;
    bool complete_ = false;
    bool initialized_ = false;
};

/// For a routine to wait on: ends when the animation is complete, or gone.
Routine UIViewAnimationOperation(Handle<UIViewAnimation> animation);

}  // namespace Pelmar::UI
