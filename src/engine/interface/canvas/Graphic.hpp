#pragma once

#include <memory>
#include <utility>

#include "engine/math/Color.hpp"
#include "engine/math/Rect.hpp"
#include "engine/scene/Component.hpp"

namespace Pelmar::Engine {

class DrawContext;
class Material;

/// The base of all that a canvas draws. It needs a layout rectangle, and an object shows one graphic: its first enabled
/// one. It is drawn afresh each frame, so nothing has to be marked as changed.
class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    /// Multiplies the colour, so that a control can show a press without disturbing it.
    void SetTint(Color tint) { tint_ = tint; }

    /// None is the plain shader.
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    /// On at first. The whole rectangle takes touches, however transparent it is.
    bool TakesTouches() const { return takesTouches_; }
    void SetTakesTouches(bool takes) { takesTouches_ = takes; }
    /// Negative insets widen the area that takes touches.
    const Insets& HitInsets() const { return hitInsets_; }
    void SetHitInsets(const Insets& insets) { hitInsets_ = insets; }
    bool IsHitAt(Vec2 worldPoint) const;

    /// Called by the canvas.
    void Draw(DrawContext& context, float groupAlpha);

protected:
    /// `color` is the graphic's, tinted and faded by its groups, and never fully transparent. The masks are in force
    /// in `context`; ask it what is visible before costly work. Must leave the scene as it is.
    virtual void OnDraw(DrawContext& context, Color color) = 0;

private:
    Color color_;
    Color tint_;
    std::shared_ptr<Material> material_;
    Insets hitInsets_;
    bool takesTouches_ = true;
};

}  // namespace Pelmar::Engine
