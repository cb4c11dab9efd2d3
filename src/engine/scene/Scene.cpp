#include "engine/scene/Scene.hpp"

#include <algorithm>
#include <utility>

#include "engine/runtime/Log.hpp"
#include "engine/runtime/Runtime.hpp"

namespace Pelmar::Engine {
namespace {

/// Gives a variable another value for the length of a scope.
template <class T>
class ScopedValue {
public:
    ScopedValue(T& variable, T value) : variable_(variable), former_(std::exchange(variable, value)) {}
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { variable_ = former_; }

private:
    T& variable_;
    T former_;
};

/// Appends the listed objects and their descendants, parents first, passing over each branch that is not `wanted`.
template <class Predicate>
void CollectDepthFirst(const std::vector<Transform*>& transforms, Predicate wanted, std::vector<SceneObject*>& found) {
    for (const Transform* transform : transforms) {
        if (!wanted(transform->Owner())) continue;
        found.push_back(&transform->Owner());
        CollectDepthFirst(transform->Children(), wanted, found);
    }
}

}  // namespace

Scene& Scene::Current() {
    return Runtime::Get<Scene>();
}

Scene::Scene() {
    Runtime::On(Phase::PhysicsHooks).Subscribe(*this, [this] { Run(physicsStep_); });
    Runtime::On(Phase::Update).Subscribe(*this, [this] { Run(update_); });
    Runtime::On(Phase::AfterUpdate).Subscribe(*this, [this] { Run(afterUpdate_); });
    Runtime::On(Phase::Destruction).Subscribe(*this, [this] { DestroyMarked(); });

    Runtime& runtime = Runtime::Current();
    runtime.FocusChanged.Subscribe(*this, [this](bool hasFocus) {
        Broadcast([hasFocus](Component& component) { component.OnFocusChanged(hasFocus); });
    });
    runtime.Quitting.Subscribe(*this, [this] { Broadcast(&Component::OnQuit); });
    runtime.Ending.Subscribe(*this, [this] { DestroyEverything(); });
}

Scene::~Scene() = default;

std::vector<SceneObject*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found = ActiveObjects();
    std::erase_if(found, [tag](const SceneObject* object) { return object->Tag() != tag; });
    return found;
}

SceneObject* Scene::FindWithTag(std::string_view tag) const {
    const std::vector<SceneObject*> found = FindAllWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

void Scene::Assemble(const std::function<void()>& build) {
    std::vector<Component*> added;
    const ScopedValue collecting(assembling_, &added);
    build();

    assembling_ = nullptr;
    for (Component* component : added) {
        component->created_ = true;
        Log::Protect([&] { component->OnCreate(); });
    }
    for (Component* component : added) component->UpdateRunning();
}

SceneObject& Scene::Add(std::string name, std::unique_ptr<Transform> transform, Transform* parent) {
    SceneObject& object = *objects_.emplace_back(new SceneObject(std::move(name), std::move(transform)));
    object.sceneIndex_ = objects_.size() - 1;
    roots_.push_back(&object.GetTransform());
    object.GetTransform().SetParent(parent);
    return object;
}

void Scene::Welcome(Component& component) {
    if (assembling_) {
        assembling_->push_back(&component);
        return;
    }
    component.created_ = true;
    Log::Protect([&] { component.OnCreate(); });
    component.UpdateRunning();
}

void Scene::Schedule(Component& component) {
    if (!component.started_) {
        toStart_.emplace_back(&component);
        return;
    }
    for (HookList* list : {&physicsStep_, &update_, &afterUpdate_}) {
        if (!(*component.classHooks_ & list->hook) || (component.listedHooks_ & list->hook)) continue;
        component.listedHooks_ |= list->hook;
        list->members.emplace_back(&component);
    }
}

void Scene::StartNewComponents() {
    // By index: a start hook may add components, which start in the same pass.
    for (std::size_t index = 0; index < toStart_.size(); ++index) {
        Component* component = toStart_[index].Get();
        if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
        Log::Protect([&] { component->OnStart(); });
        Schedule(*component);
    }
    toStart_.clear();
}

void Scene::Run(HookList& list) {
    StartNewComponents();
    const auto wantsHook = [&list](const Component& component) {
        return component.running_ && (*component.classHooks_ & list.hook);
    };
    for (std::size_t index = 0, count = list.members.size(); index < count; ++index) {
        Component* component = list.members[index].Get();
        if (component && wantsHook(*component)) Log::Protect([&] { (component->*list.call)(); });
    }
    std::erase_if(list.members, [&](const Handle<Component>& member) {
        if (!member) return true;
        if (wantsHook(*member)) return false;
        member->listedHooks_ &= ~list.hook;
        return true;
    });
}

void Scene::Broadcast(const std::function<void(Component&)>& call) {
    for (Component* component : FindAll<Component>()) {
        if (component->created_) Log::Protect([&] { call(*component); });
    }
}

std::vector<SceneObject*> Scene::ActiveObjects() const {
    std::vector<SceneObject*> found;
    CollectDepthFirst(
        roots_, [](const SceneObject& object) { return object.activeSelf_ && !object.marked_; }, found);
    return found;
}

void Scene::DestroyMarked() {
    // All hooks first, since they may mark more and may use each other; only then is anything freed.
    while (!markedObjects_.empty() || !markedComponents_.empty()) {
        std::size_t objectsDone = 0;
        std::size_t componentsDone = 0;
        std::size_t latecomersDone = 0;
        while (objectsDone < markedObjects_.size() || componentsDone < markedComponents_.size() ||
               latecomersDone < latecomers_.size()) {
            if (objectsDone < markedObjects_.size()) {
                SceneObject* object = markedObjects_[objectsDone++].Get();
                if (object && !object->leaving_) RetireTree(*object);
            } else if (componentsDone < markedComponents_.size()) {
                if (Component* component = markedComponents_[componentsDone++].Get()) Retire(*component);
            } else if (Component* latecomer = latecomers_[latecomersDone++].Get();
                       latecomer && latecomer->owner_->leaving_) {
                Retire(*latecomer);
            }
        }
        latecomers_.clear();
        const auto components = std::exchange(markedComponents_, {});
        Free(std::exchange(markedObjects_, {}));
        for (const Handle<Component>& component : components) {
            if (component) FreeComponent(*component);
        }
    }
}

void Scene::DestroyEverything() {
    while (!roots_.empty()) {
        for (const Transform* root : roots_) root->Owner().Destroy();
        DestroyMarked();
    }
}

void Scene::Retire(Component& component) {
    if (std::exchange(component.destroyed_, true)) return;
    component.UpdateRunning();
    component.StopAllRoutines();
    if (component.created_) Log::Protect([&] { component.OnDestroy(); });
}

void Scene::RetireTree(SceneObject& root) {
    // Parents first, in one walk: each object leaves the scene's list while the walk has it in the cache, since a
    // board's tens of thousands of objects do not stay there between two walks. What the hooks move or add once the
    // walk has passed is seen to as it happens (`Reparented`, `Attach`).
    struct Visit {
        Transform* transform;
        const Transform* parent;
    };
    std::vector<Visit> toVisit{{&root.GetTransform(), nullptr}};
    while (!toVisit.empty()) {
        const Visit visit = toVisit.back();
        toVisit.pop_back();
        SceneObject& object = visit.transform->Owner();
        // A hook may have taken it out of the dying branch, or left that branch living.
        const bool stillDying =
            !visit.parent || (visit.transform->Parent() == visit.parent && visit.parent->Owner().leaving_);
        if (object.leaving_ || !stillDying) continue;

        TakeOut(object);
        for (std::size_t index = 0; index < object.components_.size(); ++index) Retire(*object.components_[index]);
        if (!object.leaving_) continue;  // one of its own hooks moved it out
        const std::vector<Transform*>& children = object.GetTransform().Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            toVisit.push_back({*child, &object.GetTransform()});
        }
    }
}

void Scene::TakeOut(SceneObject& object) {
    object.leaving_ = true;
    leavingIds_.push_back(object.Id());
    leavingIds_.push_back(object.transform_->Id());
    for (const auto& component : object.components_) leavingIds_.push_back(component->Id());
    objects_.back()->sceneIndex_ = object.sceneIndex_;
    std::swap(objects_[object.sceneIndex_], objects_.back());
    object.sceneIndex_ = leaving_.size();
    leaving_.push_back(std::move(objects_.back()));
    objects_.pop_back();
}

void Scene::PutBack(SceneObject& object) {
    object.leaving_ = false;
    anyPutBack_ = true;
    objects_.push_back(std::move(leaving_[object.sceneIndex_]));
    object.sceneIndex_ = objects_.size() - 1;
}

void Scene::Reparented(SceneObject& object) {
    if (!object.leaving_) {
        // Gone under an object whose hooks have run: it goes too, after its own.
        markedObjects_.emplace_back(&object);
        return;
    }
    // Taken out of a dying tree: it stays, with whatever of it was not destroyed itself.
    const auto putBack = [this](const auto& self, SceneObject& kept) -> void {
        if (kept.marked_) return;
        if (kept.leaving_) PutBack(kept);
        for (const Transform* child : kept.GetTransform().Children()) self(self, child->Owner());
    };
    putBack(putBack, object);
}

void Scene::Free(const std::vector<Handle<SceneObject>>& trees) {
    // One sweep for each surviving parent, however many of its children go.
    std::vector<std::vector<Transform*>*> siblingLists;
    for (const Handle<SceneObject>& root : trees) {
        if (!root || !root->leaving_) continue;
        const SceneObject* parent = root->Parent();
        if (!parent || !parent->leaving_) siblingLists.push_back(&root->GetTransform().Siblings());
    }
    std::ranges::sort(siblingLists);
    siblingLists.erase(std::unique(siblingLists.begin(), siblingLists.end()), siblingLists.end());
    for (std::vector<Transform*>* siblings : siblingLists) {
        std::erase_if(*siblings, [](const Transform* sibling) { return sibling->Owner().leaving_; });
    }

    // No handle names any of them when the first destructor runs. Their ids were noted as they were taken out, so
    // that this need not reach every object once more; unless a hook has kept one of them.
    const auto leaving = std::exchange(leaving_, {});
    if (std::exchange(anyPutBack_, false)) {
        for (const auto& object : leaving) {
            if (!object) continue;
            object->ExpireHandles();
            object->transform_->ExpireHandles();
            for (const auto& component : object->components_) component->ExpireHandles();
        }
    } else {
        for (const ObjectId id : leavingIds_) Object::Expire(id);
    }
    leavingIds_.clear();
}

void Scene::FreeComponent(Component& component) {
    auto& components = component.Owner().components_;
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    const std::unique_ptr<Component> leaving = std::move(*place);
    components.erase(place);
    leaving->ExpireHandles();
}

}  // namespace Pelmar::Engine
