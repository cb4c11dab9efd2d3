#pragma once

#include <string_view>

#include "app/game/gemcard/GemPopupType.hpp"
#include "ui/views/UIView.hpp"

namespace Pelmar::Engine {
class Image;
class InterfaceParticles;
class Label;
}  // namespace Pelmar::Engine

namespace Pelmar::Gems {
class GemInfos;
}

namespace Pelmar::Vorlin {

class GemRadiance;

/// A gem in a gilded frame, with its name, what it stands for, and its day. It takes the height that it needs.
class GemCardView final : public UI::UIView {
public:
    static GemCardView& Build();

    void SetData(GemPopupType type, const Gems::GemInfos& gemInfos, bool isGemVisible);
    /// Once, after `SetData`.
    void SetGem(std::string_view gemId);
    void PlayGemVFX();
    void SetLayout() override;

private:
    GemPopupType type_ = GemPopupType::Gemdex;
    bool isGemVisible_ = false;
    Engine::Label* title_ = nullptr;
    Engine::Label* bigLabel_ = nullptr;
    Engine::Label* subTitle_ = nullptr;
    Engine::LayoutRect* gemContainer_ = nullptr;
    Engine::Image* embosseRenderer_ = nullptr;
    Engine::InterfaceParticles* particles_ = nullptr;
    Engine::Image* wash_ = nullptr;
    GemRadiance* radiance_ = nullptr;
};

}  // namespace Pelmar::Vorlin
