/*
 * Makes tweens, and acts on those already listed by target or id. The makers build a node and give
 * it to the `TweenPlayer`, which owns it from then on, and return a handle to it. The filtered
 * operations first collect the matching nodes and then call them one by one.
 */
#include "engine/tweens/Tweens.hpp"

#include <algorithm>
#include <vector>

#include "engine/runtime/Runtime.hpp"
#include "engine/tweens/SequenceNode.hpp"
#include "engine/tweens/TweenPlayer.hpp"

namespace Pelmar::Engine::Tweens {
namespace {

std::vector<TweenNode*> Matching(const Filter& filter) {
    const TweenPlayer* player = Runtime::Find<TweenPlayer>();
    return player ? player->Find(filter.target, filter.id) : std::vector<TweenNode*>{};
}

void CompleteMatching(const Filter& filter, TweenCallbacks callbacks) {
    for (TweenNode* node : Matching(filter)) {
        // Does nothing on a kept tween that has already completed; the kill below ends that one.
        node->Complete(callbacks);
        // One that is in the midst of completing, further up the stack, ends by itself.
        if (node->keptAfterCompletion) node->Kill();
    }
}

}  // namespace

Sequence NewSequence(const Object& target) {
    return Sequence(Runtime::Get<TweenPlayer>().Add(std::make_unique<SequenceNode>(target), target));
}

Tween Play(const Object& target, float duration, std::unique_ptr<Motion> motion) {
    auto node = std::make_unique<MotionNode>(target, duration, std::move(motion));
    return Tween(Runtime::Get<TweenPlayer>().Add(std::move(node), target));
}

Tween After(const Object& target, float seconds, std::function<void()> callback) {
    // The callback takes the tween's completion slot, so a later `OnComplete` on the handle
    // replaces it, and `JumpToEnd` skips it.
    return Play(target, seconds, nullptr).OnComplete(std::move(callback));
}

void Kill(const Filter& filter) {
    for (TweenNode* node : Matching(filter)) node->Kill();
}

void Complete(const Filter& filter) {
    CompleteMatching(filter, TweenCallbacks::All);
}

void CompleteSkippingSteps(const Filter& filter) {
    CompleteMatching(filter, TweenCallbacks::RootOnly);
}

void JumpToEnd(const Filter& filter) {
    CompleteMatching(filter, TweenCallbacks::None);
}

bool IsTweening(const Filter& filter) {
    // A tween that is kept after completing, or paused by an inactive object, doesn't count.
    return std::ranges::any_of(Matching(filter), &TweenNode::IsPlaying);
}

int ActiveCount() {
    return Runtime::Get<TweenPlayer>().ActiveCount();
}

void Reserve(int count) {
    Runtime::Get<TweenPlayer>().Reserve(count);
}

}  // namespace Pelmar::Engine::Tweens
