#pragma once

#include <string_view>
#include <vector>

#include "engine/rendering/SortingLayer.hpp"

namespace Pelmar::Engine {
class Canvas;
class SceneObject;
}  // namespace Pelmar::Engine

/// The canvases that screens, backdrops and touch catchers are drawn on.
namespace Pelmar::UI::ScreenCanvases {

/// The root of them all, made on first use.
Engine::Canvas& Main();
/// The direct children of the main canvas with that tag, active or not.
std::vector<Engine::SceneObject*> Tagged(std::string_view tag);
/// Gives `object` its own place in the drawing order, and lets its graphics take touches.
Engine::Canvas& AddTouchableCanvas(Engine::SceneObject& object, Engine::SortingLayer layer, int order);

}  // namespace Pelmar::UI::ScreenCanvases
