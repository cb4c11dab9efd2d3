#pragma once

#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"
#include "engine/scene/Component.hpp"
#include "engine/tweens/Tween.hpp"

namespace Pelmar::Engine {
class CanvasGroup;
class Label;
}  // namespace Pelmar::Engine

namespace Pelmar::UI {

/// A counter bubble that sizes itself around its number, comes and goes with a fade and a scale, and bumps when the
/// number changes.
class Badge : public Engine::Component {
public:
    /// Hidden. Place it with equal anchors.
    static Badge& Build();

    float fontSize = 14;
    /// The margins, as fractions of the text's height.
    Vec2 marginRatio{0.3f, 0.1f};
    /// The least width and height, in points.
    float minLenght = 16;

    Engine::Label& Label() const { return *label_; }
    bool Displayed() const;

    int Value() const { return value_; }
    /// Changes neither the text nor the size.
    void StoreValue(int value) { value_ = value; }
    /// At once; 0 hides the bubble.
    void SetValue(int value);
    void SetVisibility(bool visible);

    Sequence Show();
    Sequence Hide();
    /// Shows, bumps or hides, as the value asks.
    void AnimateValue(int value);
    /// One bump, at whose smallest point the number changes.
    Sequence ChangeValue(int value, float time);
    /// Appears, then counts up bump by bump to a target above the present value.
    Sequence BumpToValue(int badgeTargetValue, float totalAnimationTime, float badgeBumpStartDelay);

    /// The colour of the number.
    virtual void SetColor(Color color);
    virtual void SetLayout();

private:
    void WriteValue(int value);

    Engine::CanvasGroup* canvasGroup_ = nullptr;
    Engine::Label* label_ = nullptr;
    int value_ = 0;
};

}  // namespace Pelmar::UI
