#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.hpp"

namespace Pelmar::Engine {

/// Owns every scene object, calls the components' hooks, and carries out destruction at the end of the frame.
class Scene final : public Object {
public:
    static Scene& Current();

    Scene();
    ~Scene() override;

    const std::vector<Transform*>& Roots() const { return roots_; }
    std::size_t ObjectCount() const { return objects_.size(); }

    /// These walk all active objects, and pass over those that are being destroyed.
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found;
        for (const SceneObject* object : ActiveObjects()) object->Collect(found);
        return found;
    }

    /// Holds back the creation hooks of the components that `build` adds until it returns. Calls may nest; each
    /// creates its own components.
    void Assemble(const std::function<void()>& build);

private:
    friend class Component;
    friend class SceneObject;
    friend class Transform;

    struct HookList {
        Component::FrameHook hook;
        void (Component::*call)();
        std::vector<Handle<Component>> members;
    };

    SceneObject& Add(std::string name, std::unique_ptr<Transform> transform, Transform* parent);
    void Welcome(Component& component);
    void Schedule(Component& component);
    void StartNewComponents();
    void Run(HookList& list);
    void Broadcast(const std::function<void(Component&)>& call);
    std::vector<SceneObject*> ActiveObjects() const;

    void DestroyMarked();
    void DestroyEverything();
    static void Retire(Component& component);
    void RetireTree(SceneObject& root);
    void TakeOut(SceneObject& object);
    void PutBack(SceneObject& object);
    /// After a transform's parent changed into or out of a tree whose hooks have run.
    void Reparented(SceneObject& object);
    void Free(const std::vector<Handle<SceneObject>>& trees);
    static void FreeComponent(Component& component);

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Transform*> roots_;
    std::vector<Component*>* assembling_ = nullptr;
    std::vector<Handle<Component>> toStart_;
    HookList physicsStep_{Component::kPhysicsStepHook, &Component::OnPhysicsStep, {}};
    HookList update_{Component::kUpdateHook, &Component::OnUpdate, {}};
    HookList afterUpdate_{Component::kAfterUpdateHook, &Component::OnAfterUpdate, {}};
    std::vector<Handle<SceneObject>> markedObjects_;
    std::vector<Handle<Component>> markedComponents_;
    /// Added to objects of `leaving_`: they go with them, unless a hook keeps the object first.
    std::vector<Handle<Component>> latecomers_;
    /// Taken out of `objects_` while their hooks run, freed once all have run. Indexed by their `sceneIndex_`.
    std::vector<std::unique_ptr<SceneObject>> leaving_;
    /// Those of the objects of `leaving_`, their transforms and their components.
    std::vector<ObjectId> leavingIds_;
    bool anyPutBack_ = false;
};

}  // namespace Pelmar::Engine
