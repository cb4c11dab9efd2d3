#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Affine.hpp"
#include "engine/math/Color.hpp"
#include "engine/rendering/Renderer.hpp"
#include "engine/text/layout/TextSettings.hpp"

namespace Pelmar::Engine {
class TextLayout;
}

namespace Pelmar::Gameplay::Vorlin {

class Slot;
struct GameContext;

/// Draws and fades the numbers of all a board's slots, in one draw and with no object or tween for any of them. Its own
/// space is the drawing's. Operations on a slot without a number do nothing.
class SlotNumbers final : public Engine::Renderer {
public:
    /// `game` must outlive the numbers: the board holds it.
    void Init(const GameContext& game) { game_ = &game; }
    /// A slot's first number stands upright on the screen as the board lies now, and turns with the board from then on.
    void SetText(const Slot& slot, std::string_view text, Color color);
    /// Empty for a slot without a number.
    std::string_view Text(int slotIndex) const;

    float Alpha(int slotIndex) const;
    /// Ends its fade.
    void SetAlpha(int slotIndex, float alpha);
    void FadeTo(int slotIndex, float alpha);

    /// Takes every number to transparent, each from where it is.
    void HideAll(bool animate);

    void Draw(Engine::DrawContext& context) override;

private:
    /// One text, laid out once for all the slots that show it.
    struct Caption {
        std::string text;
        std::shared_ptr<const Engine::TextLayout> layout;
    };

    struct Number {
        std::shared_ptr<const Caption> caption;
        /// In the drawing, with the scale that fits the caption to the slot.
        Engine::Affine placement;
        float angle = 0;
        Color color;
        float fadeFrom = 0;
        float fadeTo = 0;
        /// From 0 to 1, at which the fade is over.
        float fadeProgress = 1;
        bool listed = false;
    };

    void OnUpdate() override;

    const std::shared_ptr<const Caption>& CaptionFor(std::string_view text);
    bool HasNumber(int slotIndex) const;
    void List(int slotIndex);

    const GameContext* game_ = nullptr;
    /// By slot index, as far as the last slot with a number.
    std::vector<Number> numbers_;
    /// The slots whose numbers show or fade.
    std::vector<int> listed_;
    std::shared_ptr<const Caption> lastCaption_;
    Engine::TextSettings lastSettings_;
};

}  // namespace Pelmar::Gameplay::Vorlin
