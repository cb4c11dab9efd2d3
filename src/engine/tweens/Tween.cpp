/*
 * Puts the chainable handle calls into effect on the node behind the handle. Each setter goes
 * through `With`, which asks `Node` for a node that is still active, changes it at once and
 * returns a fresh handle, so a chain goes on even when the tween has ended and the changes are
 * dropped. The ending calls and the queries use `Node` directly, the queries with a fallback
 * answer. The sequence builders turn a tween into a step by taking its node from `TweenPlayer` and
 * handing it to the `SequenceNode`.
 */
#include "engine/tweens/Tween.hpp"

#include <algorithm>
#include <utility>

#include "engine/runtime/Runtime.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/tweens/SequenceNode.hpp"
#include "engine/tweens/TweenPlayer.hpp"
#include "engine/tweens/Tweens.hpp"

namespace Pelmar::Engine {
namespace {

// `Accepts` has to be asked before `Release`, which takes the root from the player: a refused step
// would otherwise have no owner and be destroyed. An ended tween gives a null `step` and adds
// nothing.
void AddStep(SequenceNode& sequence, double time, TweenNode* step) {
    if (step && sequence.Accepts(*step)) sequence.Insert(time, Runtime::Get<TweenPlayer>().Release(*step));
}

// An unchecked cast: `node` must come from a `Sequence` handle over a `SequenceNode`, such as
// `Tweens::NewSequence` makes.
SequenceNode& AsSequence(TweenNode& node) {
    return static_cast<SequenceNode&>(node);
}

}  // namespace

template <class Self>
TweenNode* BasicTween<Self>::Node() const {
    // An ended node stays allocated until the player sweeps it, so a handle that still resolves is
    // not enough.
    TweenNode* node = node_.Get();
    return node && node->IsActive() ? node : nullptr;
}

template <class Self>
template <class Change>
Self BasicTween<Self>::With(Change change) const {
    if (TweenNode* node = Node()) change(*node);
    return Self(node_);
}

template <class Self>
Self BasicTween<Self>::SetEase(Ease ease) const {
    return With([&](TweenNode& node) {
        node.ease = ease;
        // `Progress` prefers a curve with keys, so an old one would hide the new ease.
        node.curve = {};
    });
}

template <class Self>
Self BasicTween<Self>::SetEase(const Curve& curve) const {
    return With([&](TweenNode& node) { node.curve = curve; });
}

template <class Self>
Self BasicTween<Self>::SetDelay(float seconds) const {
    return With([&](TweenNode& node) { node.delay = seconds > 0 ? seconds : 0; });
}

template <class Self>
Self BasicTween<Self>::SetLoops(int count, LoopType type) const {
    return With([&](TweenNode& node) {
        // -5 becomes endless, 0 becomes 1 and 3 stays 3.
        node.loops = count < 0 ? kEndlessLoops : std::max(count, 1);
        node.loopType = type;
    });
}

template <class Self>
Self BasicTween<Self>::SetTimeScale(float scale) const {
    return With([&](TweenNode& node) { node.timeScale = scale > 0 ? scale : 0; });
}

template <class Self>
Self BasicTween<Self>::UseRealTime() const {
    return With([](TweenNode& node) { node.usesRealTime = true; });
}

template <class Self>
Self BasicTween<Self>::KeepAfterCompletion() const {
    return With([](TweenNode& node) { node.keptAfterCompletion = true; });
}

template <class Self>
Self BasicTween<Self>::SetId(std::string_view id) const {
    return With([&](TweenNode& node) {
        // A step has left the player's list, where `RootOf` expects to find the node.
        if (!node.IsNested()) Runtime::Get<TweenPlayer>().SetId(node, id);
    });
}

template <class Self>
Self BasicTween<Self>::SetTarget(const Object& target) const {
    return With([&](TweenNode& node) {
        node.Link(target);
        if (!node.IsNested()) Runtime::Get<TweenPlayer>().SetTarget(node, target);
    });
}

template <class Self>
Self BasicTween<Self>::SetLink(const Object& owner) const {
    return With([&](TweenNode& node) { node.Link(owner); });
}

template <class Self>
Self BasicTween<Self>::KillWhenInactive(SceneObject& object) const {
    return With([&](TweenNode& node) {
        // `IsSwitchedOff` answers false for an object that is gone, so it takes the link to end
        // the tween on its destruction.
        node.Link(object);
        node.killedWhileInactive = &object;
    });
}

template <class Self>
Self BasicTween<Self>::PauseWhenInactive(SceneObject& object) const {
    return With([&](TweenNode& node) {
        node.Link(object);
        node.pausedWhileInactive = &object;
    });
}

template <class Self>
Self BasicTween<Self>::OnStart(Callback callback) const {
    return With([&](TweenNode& node) { node.onStart = std::move(callback); });
}

template <class Self>
Self BasicTween<Self>::OnUpdate(Callback callback) const {
    return With([&](TweenNode& node) { node.onUpdate = std::move(callback); });
}

template <class Self>
Self BasicTween<Self>::OnComplete(Callback callback) const {
    return With([&](TweenNode& node) { node.onComplete = std::move(callback); });
}

template <class Self>
Self BasicTween<Self>::OnKill(Callback callback) const {
    return With([&](TweenNode& node) { node.onKill = std::move(callback); });
}

template <class Self>
void BasicTween<Self>::Kill() const {
    if (TweenNode* node = Node()) node->Kill();
}

template <class Self>
void BasicTween<Self>::Complete() const {
    if (TweenNode* node = Node()) node->Complete(TweenCallbacks::All);
}

template <class Self>
void BasicTween<Self>::CompleteSkippingSteps() const {
    if (TweenNode* node = Node()) node->Complete(TweenCallbacks::RootOnly);
}

template <class Self>
void BasicTween<Self>::JumpToEnd() const {
    // `End` doesn't look at the `TweenCallbacks`, so `onKill` still runs.
    if (TweenNode* node = Node()) node->Complete(TweenCallbacks::None);
}

template <class Self>
void BasicTween<Self>::Restart(float delay) const {
    if (TweenNode* node = Node()) node->Restart(delay);
}

template <class Self>
bool BasicTween<Self>::IsActive() const {
    return Node() != nullptr;
}

template <class Self>
bool BasicTween<Self>::IsPlaying() const {
    return Node() && Node()->IsPlaying();
}

template <class Self>
float BasicTween<Self>::Duration() const {
    return Node() ? static_cast<float>(Node()->TotalDuration()) : 0;
}

template <class Self>
float BasicTween<Self>::TimeScale() const {
    return Node() ? Node()->timeScale : 1;
}

// The member bodies are visible only here, and the header declares both instances `extern`; a
// further handle type needs its own line.
template class BasicTween<Tween>;
template class BasicTween<Sequence>;

Sequence Sequence::Append(Tween tween) const {
    return With([&](TweenNode& node) { AddStep(AsSequence(node), AsSequence(node).Length(), tween.Node()); });
}

Sequence Sequence::AppendInterval(float seconds) const {
    return With([&](TweenNode& node) { AsSequence(node).AppendInterval(seconds); });
}

Sequence Sequence::AppendCallback(Callback callback) const {
    // The callback becomes the completion of a zero-length tween that targets the sequence's own
    // node. That tween is a root only until `Append` takes it from the player within the same
    // call. `With` keeps it from being made at all for a sequence that has ended.
    return With([&](TweenNode& node) { Append(Tweens::After(node, 0, std::move(callback))); });
}

Sequence Sequence::Join(Tween tween) const {
    return With([&](TweenNode& node) { AddStep(AsSequence(node), AsSequence(node).LastInsertTime(), tween.Node()); });
}

Sequence Sequence::Insert(float time, Tween tween) const {
    return With([&](TweenNode& node) { AddStep(AsSequence(node), time, tween.Node()); });
}

Sequence Sequence::InsertCallback(float time, Callback callback) const {
    return With([&](TweenNode& node) { Insert(time, Tweens::After(node, 0, std::move(callback))); });
}

}  // namespace Pelmar::Engine
