#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/graphics/Sprite.hpp"
#include "engine/tweens/Tween.hpp"
#include "ui/views/UIView.hpp"

namespace Pelmar::Engine {
class Image;
class InterfaceParticles;
class Label;
}  // namespace Pelmar::Engine

namespace Pelmar::Vorlin {

/// The banner that drops to the middle of the game with a shower of sparkles, shows a message, and rises out again.
class MessagePopupView final : public UI::UIView {
public:
    using Callback = std::function<void()>;

    static MessagePopupView& Build();

    void Init() override;
    void SetLayout() override;

    /// `value` is a text or its key. `callback` runs when the banner has gone.
    void ShowMessage(std::string_view value, Color color, bool liteBackground, Callback callback);
    /// The first call cuts the reading short, and each makes the exit faster.
    void TrySkipAndSpeedUpMessageMessageDisplay();
    /// Takes the banner away at once, without its callback.
    void Cancel();

    void SetActive(bool active) { Owner().SetActive(active); }
    bool IsShowing() const { return currentAnimation_.IsActive(); }
    const std::string& Text() const;
    Engine::LayoutRect& Container() const { return *container_; }

private:
    void ShowPopup(Callback callback);
    void HidePopup(Callback callback);
    void UpdateParticlesPosition();
    void SetTextColor(Color color);

    Sequence currentAnimation_;
    /// During the drop and the reading pause.
    bool isSkippable_ = false;
    Engine::LayoutRect* container_ = nullptr;
    Engine::Image* containerImage_ = nullptr;
    Engine::SpritePtr liteBackground_;
    Engine::SpritePtr darkBackground_;
    Engine::Label* message_ = nullptr;
    Engine::InterfaceParticles* fallParticles_ = nullptr;
};

}  // namespace Pelmar::Vorlin
