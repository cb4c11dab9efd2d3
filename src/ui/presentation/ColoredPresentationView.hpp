#pragma once

#include <functional>

#include "engine/math/Color.hpp"
#include "engine/scene/Component.hpp"

namespace Pelmar::Engine {
class RawImage;
}

namespace Pelmar::UI {

/// A backdrop of one colour, which fades in and out. It starts transparent.
class ColoredPresentationView final : public Engine::Component {
public:
    static constexpr float kFadeSeconds = 0.5f;

    static ColoredPresentationView& Build();

    /// Shows from the next step of a fade.
    void SetColor(Color color) { backgroundColor_ = color; }
    /// Paints the colour with this alpha in place of its own.
    void SetTransparence(float alpha);
    void StartSolidify(std::function<void()> callback, float duration);
    void Dismiss(std::function<void()> callback);

private:
    void Fade(float from, float to, float duration, std::function<void()> callback);

    Engine::RawImage* backgroundImage_ = nullptr;
    Color backgroundColor_ = Color::White();
};

}  // namespace Pelmar::UI
