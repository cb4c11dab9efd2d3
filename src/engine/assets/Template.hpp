#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "engine/scene/Scene.hpp"

namespace Pelmar::Engine {

/// A recipe for a tree of scene objects with a `T` on its root. The recipe is a builder, by convention the class's own
/// `static T& Build()`, which makes the root, adds the parts and sets the fields. A builder embeds another template by
/// calling that one's builder.
template <class T>
class Template {
public:
    Template() = default;

    template <class Builder>
    requires(!std::same_as<Builder, Template>) && std::is_invocable_r_v<T&, const Builder&> Template(Builder builder)
        : builder_(std::move(builder)) {}

    /// A template of a derived class serves as one of its base.
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Template(const Template<Derived>& other) {
        if (other) builder_ = other.builder_;
    }

    explicit operator bool() const { return static_cast<bool>(builder_); }

    /// Builds a copy under `parent`, and only then runs its components' creation hooks.
    T& Instantiate(Transform* parent = nullptr) const {
        T* root = nullptr;
        Scene::Current().Assemble([&] {
            root = &builder_();
            root->GetTransform().SetParent(parent);
        });
        return *root;
    }

private:
    template <class>
    friend class Template;

    std::function<T&()> builder_;
};

}  // namespace Pelmar::Engine
