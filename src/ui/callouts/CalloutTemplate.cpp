/*
 * Assembles the object tree of a call-out and fills the pointers that its other methods use
 * without a check. The beads and the text container are children of the balloon, so they move with
 * its body and share its local coordinates.
 */
#include "engine/interface/canvas/Canvas.hpp"
#include "engine/interface/canvas/CanvasGroup.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/rendering/SpriteRenderer.hpp"
#include "ui/callouts/Callout.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::Components {
namespace {

constexpr Engine::SortingLayer kCalloutLayer = Engine::SortingLayer::VFX;

Engine::SpriteRenderer& AddCalloutDisc(Engine::SceneObject& object, float diameter, Color color, int order) {
    auto& disc = object.AddComponent<Engine::SpriteRenderer>();
    disc.SetSprite(Engine::Sprite::Load("ui/circle"));
    disc.SetSize(Vec2{diameter});
    disc.SetColor(color);
    // Within the layer, rims lie at 0, beads at 1 and the text canvas at 2, so the text covers the
    // string.
    disc.SetSorting({kCalloutLayer, order});
    return disc;
}

}  // namespace

Callout& Callout::Build() {
    using namespace UI;
    auto& root = Engine::SceneObject::Create("Callout");
    auto& callout = root.AddComponent<Callout>();

    auto& balloon = root.AddChild("Balloon");
    callout.balloonBody_ = &balloon.AddComponent<Engine::RigidBody>();
    callout.balloonBody_->SetLinearDrag(1);
    callout.balloonBody_->SetAngularDrag(6);

    for (const float along : {0.1f, 0.45f, 0.8f}) {
        auto& bead = balloon.AddChild("Bead");
        // Beads grow towards the balloon: 3.4, 4.8 and 6.2 across. The rim is 2 wider, which
        // leaves a white edge of 1 all round.
        const float diameter = Lerp(3.f, 7.f, along);
        callout.whiteRenderers_.push_back(&AddCalloutDisc(bead.AddChild("Rim"), diameter + 2, Color::White(), 0));
        callout.coloredRenderers_.push_back(&AddCalloutDisc(bead, diameter, Theme::kPink, 1));
        callout.linkComponents_.push_back({&bead.GetTransform(), along});
    }

    // The centre anchor matters, since OnAfterUpdate takes half the height as the way to the
    // bottom edge. The size is replaced by the first layout.
    auto& container = Make::Group(balloon, "Container", Frame::At(Anchor::kCenter, {60, 24}));
    container.Owner().AddComponent<Engine::Canvas>().SortAt(kCalloutLayer, 2);
    callout.containerGroup_ = &container.Owner().AddComponent<Engine::CanvasGroup>();
    // Lines start without a size; LayOutLine gives them one along with their bottom margin.
    const Frame line = Frame::At(Anchor::kBottom, {0, 0});
    callout.subTitleBackground_ =
        &Make::Panel(container, "Subtitle background", line, Theme::kCard, Theme::kSmallRadius);
    callout.titleBackground_ = &Make::Panel(container, "Title background", line, Theme::kCard, Theme::kSmallRadius);
    callout.subTitle_ = &Make::Text(container, "Subtitle", line, Theme::kCaption.Colored(Theme::kPink));
    callout.title_ = &Make::Text(container, "Title", line, Theme::kHeading.Colored(Theme::kPink));
    for (Engine::Label* label : {callout.title_, callout.subTitle_}) {
        // LayOutLine sets the font size itself and needs the width of the unwrapped text.
        label->SetAutoSize(false);
        label->SetWordWrap(false);
    }
    return callout;
}

}  // namespace Pelmar::Components
