#pragma once

#include <optional>

#include "engine/assets/Template.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/runtime/TypeName.hpp"
#include "engine/scene/Scene.hpp"

namespace Pelmar::Patterns {

/// The base of a service component `T` that exists once: found in the scene, or else made, on first use.
template <class T>
class Singleton : public Engine::Component {
public:
    /// The instance is never made twice: once it has been destroyed, this throws.
    static T& Instance() {
        std::optional<Handle<T>>& kept = Engine::Runtime::Get<LazyInstance>().handle;
        if (!kept) kept = &CreateSingleton();
        return **kept;
    }

    /// The instance if `Instance` has been read and it still stands; for clean-up code, which must not make one.
    static T* ExistingInstance() {
        const LazyInstance* lazy = Engine::Runtime::Find<LazyInstance>();
        return lazy && lazy->handle ? lazy->handle->Get() : nullptr;
    }

protected:
    /// Runs when the component is created. It must not read its own class's `Instance`.
    virtual void Init() {}

private:
    struct LazyInstance {
        std::optional<Handle<T>> handle;
    };

    void OnCreate() final { Init(); }

    static T& CreateSingleton() {
        const auto found = Engine::Scene::Current().FindAll<T>();
        if (found.size() > 1) {
            Log::Error(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
                "scene might fix it.");
        }
        if (!found.empty()) return *found.front();

        // As a template of its own, so that `Init` runs now even while another template is being built.
        const Engine::Template<T> recipe([]() -> T& {
            return Engine::SceneObject::Create("(singleton)" + Engine::NameOf<T>().fullName).template AddComponent<T>();
        });
        return recipe.Instantiate();
    }
};

}  // namespace Pelmar::Patterns

namespace Pelmar {
using Patterns::Singleton;
}  // namespace Pelmar
