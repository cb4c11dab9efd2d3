#pragma once

#include <string>
#include <string_view>

#include "engine/interface/images/Image.hpp"
#include "engine/interface/images/RawImage.hpp"
#include "engine/scene/LayoutRect.hpp"
#include "engine/text/labels/Label.hpp"
#include "ui/layout/ObjectRef.hpp"
#include "ui/theme/Frame.hpp"
#include "ui/theme/Theme.hpp"

/// The builders that templates are written with. Each adds one child in front of those that `parent` has. What they
/// draw takes no touches, except a `TouchArea`.
namespace Pelmar::UI::Make {

using Extensions::ObjectRef;

/// The root of a template, with no parent.
Engine::SceneObject& Root(std::string name, const Frame& frame);
/// Draws nothing; holds other parts.
Engine::LayoutRect& Group(ObjectRef parent, std::string name, const Frame& frame);

/// The sprite of assets/sprites/SPRITE.svg, in its own proportions.
Engine::Image& Picture(ObjectRef parent, std::string_view sprite, const Frame& frame, Color color = Color::White());
/// A plain rectangle.
Engine::Image& Block(ObjectRef parent, std::string name, const Frame& frame, Color color);
/// A rounded rectangle; a radius beyond half its height makes a capsule.
Engine::Image& Panel(ObjectRef parent, std::string name, const Frame& frame, Color color = Theme::kCard,
                     float radius = Theme::kCardRadius);
/// The soft shadow of a rounded panel that fills `parent`; add it before the panel. `reach` is how far it spreads.
Engine::Image& Shadow(ObjectRef parent, float reach = 12, Color color = Theme::kShadow);
/// A group that holds a shadow and a panel.
Engine::LayoutRect& Card(ObjectRef parent, std::string name, const Frame& frame, Color color = Theme::kCard,
                         float radius = Theme::kCardRadius);
/// For a texture that arrives later.
Engine::RawImage& Photo(ObjectRef parent, std::string name, const Frame& frame);
/// Invisible, and takes touches.
Engine::Image& TouchArea(ObjectRef parent, std::string name, const Frame& frame = Frame::Fill());

Engine::Label& Text(ObjectRef parent, std::string name, const Frame& frame, const Theme::TextStyle& style,
                    Engine::TextAlignment alignment = Engine::TextAlignment::Center);

/// Places the root of another template: `Embed(root, Frame::At(Anchor::kTop), Badge::Build())`.
template <class T>
T& Embed(ObjectRef parent, const Frame& frame, T& part) {
    part.GetTransform().SetParent(&parent->GetTransform());
    frame.ApplyTo(part.GetLayoutRect());
    return part;
}

}  // namespace Pelmar::UI::Make
