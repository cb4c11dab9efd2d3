#pragma once

#include <functional>
#include <string_view>

#include "engine/runtime/Handle.hpp"
#include "engine/tweens/Ease.hpp"

namespace Pelmar::Engine {

class Curve;
class SceneObject;
class TweenNode;

enum class LoopType {
    Restart,
    Yoyo,         ///< every second loop runs backwards
    Incremental,  ///< each loop goes on from where the last one ended; a sequence restarts instead
};

inline constexpr int kEndlessLoops = -1;

/// What `Tween` and `Sequence` share. Both are weak handles, cheap to copy and to drop: the motion plays on without
/// them, and every operation on an empty or ended one does nothing.
///
/// A tween starts by itself at the next tween phase, and reads its start values then; nothing fires while it is being
/// made. Its callbacks come in the order start, update, complete, kill, and may make and end any tween, their own
/// included. Once its target or a link is gone it dies without a callback, so callbacks may capture those.
template <class Self>
class BasicTween {
public:
    using Callback = std::function<void()>;

    BasicTween() = default;
    explicit BasicTween(Handle<TweenNode> node) : node_(node) {}

    /// Out-quad by default. On a sequence it bends the time of the whole, and the default is linear.
    Self SetEase(Ease ease) const;
    /// The curve's keys are stretched over the duration; its values are the progress.
    Self SetEase(const Curve& curve) const;
    Self SetDelay(float seconds) const;
    /// `count` runs in all, or `kEndlessLoops`.
    Self SetLoops(int count, LoopType type = LoopType::Restart) const;
    Self SetTimeScale(float scale) const;
    /// Follows real time rather than game time.
    Self UseRealTime() const;
    /// Stays after completing, so that it can be restarted.
    Self KeepAfterCompletion() const;

    /// The id and the target are what `Tweens::Kill` and its like look for.
    Self SetId(std::string_view id) const;
    /// The former target stays a link.
    Self SetTarget(const Object& target) const;
    /// One more object to die with.
    Self SetLink(const Object& owner) const;
    /// Links to `object`, and is killed once that is inactive in the hierarchy.
    Self KillWhenInactive(SceneObject& object) const;
    /// Links to `object`, and stands still while that is inactive in the hierarchy.
    Self PauseWhenInactive(SceneObject& object) const;

    /// Each replaces the former callback of its kind; an empty callback is allowed.
    /// `OnStart` runs after the delay and before the start values are read.
    Self OnStart(Callback callback) const;
    Self OnUpdate(Callback callback) const;
    Self OnComplete(Callback callback) const;
    /// Clean-up: follows every way of ending, completion included, except the death of the target or a link.
    Self OnKill(Callback callback) const;

    /// Stops where it is.
    void Kill() const;
    /// Plays all that is left within this call, with the last update and every callback. An endless tween ends with
    /// its current loop.
    void Complete() const;
    /// The same, but of a sequence's callbacks only its own run, not those of its steps.
    void CompleteSkippingSteps() const;
    /// Sets the end values and ends, with no callback but `OnKill`.
    void JumpToEnd() const;
    /// Plays again from the same start values, after `delay`.
    void Restart(float delay = 0) const;

    /// Not yet killed.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    /// Active, not complete and not paused; the delay counts as playing.
    bool IsPlaying() const;
    /// With its loops and without its delay; for a sequence, as built so far. Infinite when endless.
    float Duration() const;
    float TimeScale() const;

protected:
    /// None once the tween has ended.
    TweenNode* Node() const;

    Handle<TweenNode> node_;

private:
    friend class Sequence;

    template <class Change>
    Self With(Change change) const;
};

/// A running motion; see `Tweens` for the ways to make one.
class Tween : public BasicTween<Tween> {
public:
    using BasicTween::BasicTween;
};

/// A timeline of tweens and callbacks, built before it first plays; it may stay empty. Set a tween's delay and loops
/// before adding it. From then on it belongs to the sequence: it keeps its ease, links and callbacks, but it cannot be
/// ended or found by itself. A step whose target is gone is left out and the sequence goes on.
class Sequence : public BasicTween<Sequence> {
public:
    using BasicTween::BasicTween;

    operator Tween() const { return Tween(node_); }

    /// After everything so far.
    Sequence Append(Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;
    /// Starting together with what was added last.
    Sequence Join(Tween tween) const;
    /// At `time` seconds from the start.
    Sequence Insert(float time, Tween tween) const;
    Sequence InsertCallback(float time, Callback callback) const;
};

extern template class BasicTween<Tween>;
extern template class BasicTween<Sequence>;

}  // namespace Pelmar::Engine

namespace Pelmar {
using Engine::kEndlessLoops;
using Engine::LoopType;
using Engine::Sequence;
using Engine::Tween;
}  // namespace Pelmar
