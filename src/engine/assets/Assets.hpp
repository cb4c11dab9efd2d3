#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/Template.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/runtime/TypeName.hpp"

/// Templates and settings assets by name. Each library registers its own in one function. Every class has its own set
/// of names, so two classes that share a short name do not collide. The name defaults to the class's short name.
namespace Pelmar::Engine::Assets {

template <class T>
struct TemplateShelf {
    std::map<std::string, Template<T>, std::less<>> byName;
};

template <class T>
struct SettingsShelf {
    struct Entry {
        std::function<std::unique_ptr<T>()> make;
        std::unique_ptr<T> loaded;
    };
    std::map<std::string, Entry, std::less<>> byName;
};

template <class T>
void RegisterTemplate(std::string name, Template<T> recipe) {
    Runtime::Get<TemplateShelf<T>>().byName.insert_or_assign(std::move(name), std::move(recipe));
}

/// Registers each class's own `static T& Build()`.
template <class... Classes>
void RegisterTemplates() {
    (RegisterTemplate<Classes>(NameOf<Classes>().shortName, &Classes::Build), ...);
}

/// Empty when there is none.
template <class T>
[[nodiscard]] Template<T> FindTemplate(std::string_view name = NameOf<T>().shortName) {
    const auto& byName = Runtime::Get<TemplateShelf<T>>().byName;
    const auto found = byName.find(name);
    return found == byName.end() ? Template<T>{} : found->second;
}

/// `make` returns the asset by value, and runs on its first load. Registering a name again replaces its asset.
template <class T, class Make>
void RegisterSettings(std::string name, Make make) {
    Runtime::Get<SettingsShelf<T>>().byName[std::move(name)] = {
        [make = std::move(make)] { return std::unique_ptr<T>(new T(make())); }, nullptr};
}

/// Registers each class's own `static T Build()`.
template <class... Classes>
void RegisterSettings() {
    (RegisterSettings<Classes>(NameOf<Classes>().shortName, &Classes::Build), ...);
}

/// The run's one copy of the asset, or none.
template <class T>
[[nodiscard]] T* LoadSettings(std::string_view name = NameOf<T>().shortName) {
    auto& byName = Runtime::Get<SettingsShelf<T>>().byName;
    const auto found = byName.find(name);
    if (found == byName.end()) return nullptr;
    if (!found->second.loaded) found->second.loaded = found->second.make();
    return found->second.loaded.get();
}

}  // namespace Pelmar::Engine::Assets
