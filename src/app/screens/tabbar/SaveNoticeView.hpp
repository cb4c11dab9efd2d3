#pragma once

#include <functional>
#include <string_view>

#include "engine/tweens/Tween.hpp"
#include "ui/views/UIView.hpp"

namespace Pelmar::Engine {
class Label;
}  // namespace Pelmar::Engine

namespace Pelmar::Vorlin {

/// The band that tells the player of trouble with the save: plain paper with the hems of the game's message banners,
/// without their sparkles or their sound. It comes down to the middle of the screen, stays there as long as its text
/// takes to read, and goes up again sooner when it is tapped. Only the band takes touches.
class SaveNoticeView final : public UI::UIView {
public:
    using Callback = std::function<void()>;

    static SaveNoticeView& Build();

    void Init() override;

    /// `value` is a text or its key. `callback` runs when the band has gone.
    void Show(std::string_view value, Callback callback);
    /// From `Show` until the band has gone.
    bool IsShowing() const { return Owner().ActiveSelf(); }
    Engine::LayoutRect& Band() const { return *band_; }

private:
    void Leave();

    Sequence currentAnimation_;
    bool leaving_ = false;
    Callback callback_;
    Engine::LayoutRect* band_ = nullptr;
    Engine::Label* message_ = nullptr;
};

}  // namespace Pelmar::Vorlin
