#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Transform.hpp"

namespace Pelmar::Engine {

/// Which descendants a search visits. The object that is asked is always searched.
enum class Search { Active, All };

/// A node of the scene: a transform and the components on it. The scene owns it, so keep a `Handle` to it.
class SceneObject final : public Object {
public:
    /// With a plain transform.
    static SceneObject& Create(std::string name, Transform* parent = nullptr);
    /// With a layout rectangle.
    static SceneObject& CreateRect(std::string name, Transform* parent = nullptr);
    SceneObject& AddChild(std::string name) { return Create(std::move(name), transform_.get()); }
    SceneObject& AddRectChild(std::string name) { return CreateRect(std::move(name), transform_.get()); }

    /// Marks the object and its descendants. They work as before until the end of the frame, so this is safe
    /// anywhere, their own callbacks included.
    void Destroy();
    bool IsBeingDestroyed() const;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& GetTransform() const { return *transform_; }
    /// Throws unless the object was made with a layout rectangle.
    LayoutRect& GetLayoutRect() const;
    SceneObject* Parent() const { return transform_->Parent() ? &transform_->Parent()->Owner() : nullptr; }
    /// The first direct child of that name.
    SceneObject* FindChild(std::string_view name) const;

    template <class T, class... Args>
    T& AddComponent(Args&&... arguments) {
        auto owned = std::make_unique<T>(std::forward<Args>(arguments)...);
        T& component = *owned;
        Attach(std::move(owned), Component::hooksOfClass_<T>);
        return component;
    }

    /// In the order in which they were added; the transform is not among them.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// In all searches, `T` is a component class or an interface, and the order is depth first.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    template <class T>
    T* FindInChildren(Search search = Search::Active) const {
        if (T* own = GetComponent<T>()) return own;
        for (const Transform* child : transform_->Children()) {
            if (!child->Owner().IsVisitedBy(search)) continue;
            if (T* match = child->Owner().FindInChildren<T>(search)) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> FindAllInChildren(Search search = Search::Active) const {
        std::vector<T*> found;
        CollectTree(found, search);
        return found;
    }

    /// On this object or else on its nearest ancestor that has one, active or not.
    template <class T>
    T* FindInParents() const {
        for (const SceneObject* object = this; object; object = object->Parent()) {
            if (T* match = object->GetComponent<T>()) return match;
        }
        return nullptr;
    }

private:
    friend class Scene;
    friend class Transform;

    SceneObject(std::string name, std::unique_ptr<Transform> transform);

    void Attach(std::unique_ptr<Component> component, std::uint8_t& classHooks);
    void UpdateActiveInHierarchy();
    void PropagateActive(bool active, std::vector<Component*>& affected);
    bool IsVisitedBy(Search search) const { return search == Search::All || activeSelf_; }

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }

    template <class T>
    void CollectTree(std::vector<T*>& found, Search search) const {
        Collect(found);
        for (const Transform* child : transform_->Children()) {
            if (child->Owner().IsVisitedBy(search)) child->Owner().CollectTree(found, search);
        }
    }

    std::string name_;
    std::string tag_;
    std::unique_ptr<Transform> transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::size_t sceneIndex_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool marked_ = false;
    bool leaving_ = false;
};

}  // namespace Pelmar::Engine
