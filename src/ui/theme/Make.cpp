/*
 * Creates the scene objects that templates are made of, each placed by a `Frame`. The drawing
 * builders go through `AddDecoration`, which makes a group, adds the graphic and turns its touches
 * off; `Card` is put together from `Group`, `Shadow` and `Panel`. Children are drawn in the order
 * they are added, so the order of calls in a template decides what covers what.
 */
#include "ui/theme/Make.hpp"

#include "engine/graphics/Sprite.hpp"

namespace Pelmar::UI::Make {
namespace {

using Engine::Image;
using Engine::Sprite;

// Measures of the two sliced sprites.
constexpr float kRoundedSpriteRadius = 24;
// How far the shadow spreads in the sprite at a border scale of 1. The border below is the part
// kept unstretched when the sprite is sliced, and is larger than the reach.
constexpr float kShadowSpriteReach = 18;
constexpr float kShadowSpriteBorder = 48;

/// The light comes from above: a shadow drops by this share of its reach.
constexpr float kShadowDrop = 0.3f;
// The lower limit for text that shrinks to fit its box.
constexpr float kSmallestFontSize = 6;

// The arguments after the frame are handed to the component as it is added.
template <class T, class... Args>
T& AddDecoration(ObjectRef parent, std::string name, const Frame& frame, const Args&... arguments) {
    T& graphic = Group(parent, std::move(name), frame).Owner().AddComponent<T>(arguments...);
    graphic.SetTakesTouches(false);
    return graphic;
}

}  // namespace

Engine::SceneObject& Root(std::string name, const Frame& frame) {
    Engine::SceneObject& root = Engine::SceneObject::CreateRect(std::move(name));
    frame.ApplyTo(root.GetLayoutRect());
    return root;
}

Engine::LayoutRect& Group(ObjectRef parent, std::string name, const Frame& frame) {
    Engine::LayoutRect& rect = parent->AddRectChild(std::move(name)).GetLayoutRect();
    frame.ApplyTo(rect);
    return rect;
}

Image& Picture(ObjectRef parent, std::string_view sprite, const Frame& frame, Color color) {
    // The sprite's name also becomes the name of the object.
    auto& image = AddDecoration<Image>(parent, std::string(sprite), frame, Sprite::Load(sprite), color);
    image.SetPreserveAspect(true);
    return image;
}

Image& Block(ObjectRef parent, std::string name, const Frame& frame, Color color) {
    return AddDecoration<Image>(parent, std::move(name), frame, nullptr, color);
}

Image& Panel(ObjectRef parent, std::string name, const Frame& frame, Color color, float radius) {
    const auto sprite = Sprite::Load("ui/rounded", Insets::All(kRoundedSpriteRadius));
    auto& image = AddDecoration<Image>(parent, std::move(name), frame, sprite, color);
    // The sprite's corners have a radius of 24, so a wanted radius of 18 scales the border by
    // 0.75.
    image.SetBorderScale(radius / kRoundedSpriteRadius);
    return image;
}

Image& Shadow(ObjectRef parent, float reach, Color color) {
    const float drop = reach * kShadowDrop;
    const auto sprite = Sprite::Load("ui/shadow", Insets::All(kShadowSpriteBorder));
    // Negative margins let the shadow stick out of its parent, and the drop moves it down without
    // changing its size. A reach of 12 drops by 3.6, so it extends 15.6 below, 8.4 above and 12 on
    // each side.
    auto& image = AddDecoration<Image>(parent, "Shadow", Frame::Fill({-reach, -reach - drop, -reach, -reach + drop}),
                                       sprite, color);
    image.SetBorderScale(reach / kShadowSpriteReach);
    return image;
}

Engine::LayoutRect& Card(ObjectRef parent, std::string name, const Frame& frame, Color color, float radius) {
    Engine::LayoutRect& card = Group(parent, std::move(name), frame);
    // Goes in before the panel, which would otherwise lie under it.
    Shadow(card);
    Panel(card, "Panel", Frame::Fill(), color, radius);
    return card;
}

Engine::RawImage& Photo(ObjectRef parent, std::string name, const Frame& frame) {
    return AddDecoration<Engine::RawImage>(parent, std::move(name), frame);
}

Image& TouchArea(ObjectRef parent, std::string name, const Frame& frame) {
    // Built on `Group` and not on `AddDecoration`, which would turn its touches off. The clear
    // colour keeps it unseen.
    return Group(parent, std::move(name), frame).Owner().AddComponent<Image>(nullptr, Color::Clear());
}

Engine::Label& Text(ObjectRef parent, std::string name, const Frame& frame, const Theme::TextStyle& style,
                    Engine::TextAlignment alignment) {
    auto& label = AddDecoration<Engine::Label>(parent, std::move(name), frame);
    label.SetFont(Engine::Font::Load(style.font));
    label.SetFontSize(style.size);
    // The style's size is the upper end of the range, so text at 13 can shrink as far as 6 but
    // never grows to fill a larger box.
    label.SetAutoSizeRange(kSmallestFontSize, style.size);
    label.SetColor(style.color);
    label.SetAlignment(alignment);
    return label;
}

}  // namespace Pelmar::UI::Make
