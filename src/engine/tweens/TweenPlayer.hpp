#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/tweens/TweenNode.hpp"

namespace Pelmar::Engine {

/// Owns the root tweens, advances them once a frame in the order of their making, and finds them by target and id.
class TweenPlayer final : public Object {
public:
    TweenPlayer();

    Handle<TweenNode> Add(std::unique_ptr<TweenNode> node, const Object& target);
    /// Hands a root over, to become a step of a sequence.
    std::unique_ptr<TweenNode> Release(TweenNode& node);
    void SetTarget(TweenNode& node, const Object& target);
    void SetId(TweenNode& node, std::string_view id);

    /// The active roots that match; a default `target` or an empty `id` is no condition, but one must be given.
    std::vector<TweenNode*> Find(ObjectId target, std::string_view id) const;
    int ActiveCount() const;
    void Reserve(int count) { roots_.reserve(count); }

private:
    struct Root;

    /// Groups roots by a key; joining and leaving take constant time however large a group is.
    template <class Key>
    struct Index {
        using Groups = std::unordered_map<Key, std::list<Root*>>;
        struct Place {
            typename Groups::value_type* group = nullptr;
            std::list<Root*>::iterator entry;
        };

        Place Join(Key key, Root& root);
        void Leave(Place& place);

        Groups groups;
    };

    struct Root {
        std::unique_ptr<TweenNode> node;  ///< none once released
        Index<std::uint64_t>::Place byTarget;
        Index<std::string>::Place byId;
    };

    Root& RootOf(const TweenNode& node) const;
    void Unlist(Root& root);
    void Advance();
    void Sweep();

    Index<std::uint64_t> targets_;
    Index<std::string> ids_;
    std::vector<std::unique_ptr<Root>> roots_;
};

}  // namespace Pelmar::Engine
