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

/// Parents first.
template <class Visit>
void ForWholeTree(SceneObject& root, const Visit& visit) {
    visit(root);
    for (const Transform* child : root.GetTransform().Children()) ForWholeTree(child->Owner(), visit);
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
        while (objectsDone < markedObjects_.size() || componentsDone < markedComponents_.size()) {
            if (objectsDone < markedObjects_.size()) {
                if (SceneObject* object = markedObjects_[objectsDone++].Get()) RetireTree(*object);
            } else if (Component* component = markedComponents_[componentsDone++].Get()) {
                Retire(*component);
            }
        }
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

void Scene::RetireTree(SceneObject& object) {
    for (std::size_t index = 0; index < object.components_.size(); ++index) Retire(*object.components_[index]);
    // A copy: a hook may rescue a child by re-parenting it.
    for (const Transform* child : std::vector(object.GetTransform().Children())) {
        if (child->Parent() == &object.GetTransform()) RetireTree(child->Owner());
    }
}

void Scene::Free(const std::vector<Handle<SceneObject>>& trees) {
    // In as few passes as may be: a board's tens of thousands of objects do not stay in the cache between two.
    std::vector<std::unique_ptr<SceneObject>> leaving;
    std::vector<Component*> latecomers;
    const auto takeOut = [&](SceneObject& object) {
        if (std::exchange(object.leaving_, true)) return;
        objects_.back()->sceneIndex_ = object.sceneIndex_;
        std::swap(objects_[object.sceneIndex_], objects_.back());
        leaving.push_back(std::move(objects_.back()));
        objects_.pop_back();
        for (const auto& component : object.components_) {
            if (!component->destroyed_) latecomers.push_back(component.get());
        }
    };
    for (const Handle<SceneObject>& root : trees) {
        if (root && !root->leaving_) ForWholeTree(*root, takeOut);
    }
    // Those that a destroy hook added to a dying tree have had no hooks yet.
    for (Component* component : latecomers) Retire(*component);

    // One sweep for each surviving parent, however many of its children go.
    std::vector<std::vector<Transform*>*> siblingLists;
    for (const Handle<SceneObject>& root : trees) {
        if (!root) continue;
        const SceneObject* parent = root->Parent();
        if (!parent || !parent->leaving_) siblingLists.push_back(&root->GetTransform().Siblings());
    }
    std::ranges::sort(siblingLists);
    siblingLists.erase(std::unique(siblingLists.begin(), siblingLists.end()), siblingLists.end());
    for (std::vector<Transform*>* siblings : siblingLists) {
        std::erase_if(*siblings, [](const Transform* sibling) { return sibling->Owner().leaving_; });
    }

    for (const auto& object : leaving) {
        object->ExpireHandles();
        object->transform_->ExpireHandles();
        for (const auto& component : object->components_) component->ExpireHandles();
    }
}

void Scene::FreeComponent(Component& component) {
    auto& components = component.Owner().components_;
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    const std::unique_ptr<Component> leaving = std::move(*place);
    components.erase(place);
    leaving->ExpireHandles();
}

}  // namespace Pelmar::Engine
