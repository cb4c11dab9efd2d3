#pragma once

#include <concepts>
#include <stdexcept>

#include "engine/assets/Assets.hpp"
#include "ui/views/UIView.hpp"

/// Makes views from the templates that are registered under their class names.
namespace Pelmar::UI::UIFactory {

/// The template itself; empty when there is none.
template <std::derived_from<UIView> T>
[[nodiscard]] Engine::Template<T> Load() {
    return Engine::Assets::FindTemplate<T>();
}

/// An initialised copy without a parent. A missing template is a defect of the build, and throws.
template <std::derived_from<UIView> T>
T& Create() {
    const Engine::Template<T> recipe = Load<T>();
    if (!recipe) {
        throw std::logic_error("UI Factory failed to create views of type " + Engine::NameOf<T>().shortName +
                               ": no template of that name was found in the built-in resources");
    }
    T& view = recipe.Instantiate();
    static_cast<UIView&>(view).Init();
    return view;
}

}  // namespace Pelmar::UI::UIFactory
