/*
 * Keeps the root tweens in one list, with two indexes that point into it for lookup by target and
 * by id. `Add` lists a node, and `Release` takes it out but leaves an empty root behind. Once a
 * frame `Advance` walks the list, and then `Sweep` drops the roots that are empty or inactive.
 * Ended nodes thus stay allocated until a sweep. The indexes hold plain pointers to the roots, so
 * a root must leave them before it is freed.
 */
#include "engine/tweens/TweenPlayer.hpp"

#include <algorithm>
#include <utility>

#include "engine/runtime/Runtime.hpp"
#include "engine/runtime/Time.hpp"

namespace Pelmar::Engine {

template <class Key>
auto TweenPlayer::Index<Key>::Join(Key key, Root& root) -> Place {
    // The map's elements and the list's entries stay put as others come and go, so a `Place` can
    // hold on to both.
    auto& group = *groups.try_emplace(std::move(key)).first;
    return {&group, group.second.insert(group.second.end(), &root)};
}

template <class Key>
void TweenPlayer::Index<Key>::Leave(Place& place) {
    // Clearing the place makes a second `Leave` do nothing: a released root is unlisted again in
    // `Sweep`.
    auto* group = std::exchange(place.group, nullptr);
    if (!group) return;
    group->second.erase(place.entry);
    if (group->second.empty()) groups.erase(groups.find(group->first));
}

TweenPlayer::TweenPlayer() {
    Runtime::On(Phase::Tweens).Subscribe(*this, [this] { Advance(); });
}

Handle<TweenNode> TweenPlayer::Add(std::unique_ptr<TweenNode> node, const Object& target) {
    Root& root = *roots_.emplace_back(std::make_unique<Root>());
    root.node = std::move(node);
    root.byTarget = targets_.Join(target.Id().Key(), root);
    return root.node.get();
}

std::unique_ptr<TweenNode> TweenPlayer::Release(TweenNode& node) {
    Root& root = RootOf(node);
    // The root stays in `roots_` without a node, since erasing it here would shift the indices of
    // a running `Advance`.
    Unlist(root);
    return std::move(root.node);
}

void TweenPlayer::SetTarget(TweenNode& node, const Object& target) {
    Root& root = RootOf(node);
    targets_.Leave(root.byTarget);
    root.byTarget = targets_.Join(target.Id().Key(), root);
}

void TweenPlayer::SetId(TweenNode& node, std::string_view id) {
    Root& root = RootOf(node);
    ids_.Leave(root.byId);
    root.byId = ids_.Join(std::string(id), root);
}

std::vector<TweenNode*> TweenPlayer::Find(ObjectId target, std::string_view id) const {
    // A copy, because ending or making tweens while walking the result can change the groups.
    std::vector<TweenNode*> found;
    const auto collect = [&](const auto& groups, const auto& key) {
        const auto group = groups.find(key);
        if (group == groups.end()) return;
        for (const Root* root : group->second) {
            const bool hasId = id.empty() || (root->byId.group && root->byId.group->first == id);
            if (hasId && root->node->IsActive()) found.push_back(root->node.get());
        }
    };
    if (target != ObjectId{}) {
        collect(targets_.groups, target.Key());
    } else {
        collect(ids_.groups, std::string(id));
    }
    return found;
}

int TweenPlayer::ActiveCount() const {
    const auto isActive = [](const auto& root) { return root->node && root->node->IsActive(); };
    return static_cast<int>(std::ranges::count_if(roots_, isActive));
}

// `node` must be a root that is still listed, as the search has no answer for other nodes.
TweenPlayer::Root& TweenPlayer::RootOf(const TweenNode& node) const {
    // A tween is set up right after its making, so the search from the back is short.
    return **std::find_if(roots_.rbegin(), roots_.rend(), [&](const auto& root) { return root->node.get() == &node; });
}

void TweenPlayer::Unlist(Root& root) {
    targets_.Leave(root.byTarget);
    ids_.Leave(root.byId);
}

void TweenPlayer::Advance() {
    const float gameSeconds = Time::Delta();
    const float realSeconds = Time::RealDelta();
    // Tweens that callbacks add wait for the next frame.
    for (std::size_t index = 0, count = roots_.size(); index < count; ++index) {
        // Null once the tween has been released into a sequence.
        if (TweenNode* node = roots_[index]->node.get()) node->Advance(gameSeconds, realSeconds);
    }
    Sweep();
}

void TweenPlayer::Sweep() {
    // Freed only once the list is whole again: what a callback has captured may use tweens in its destructor.
    std::vector<std::unique_ptr<TweenNode>> ended;
    std::erase_if(roots_, [&](const std::unique_ptr<Root>& root) {
        if (root->node && root->node->IsActive()) return false;
        Unlist(*root);
        ended.push_back(std::move(root->node));
        return true;
    });
}

}  // namespace Pelmar::Engine
