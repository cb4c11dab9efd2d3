#pragma once

#include <string_view>

#include "engine/scene/Component.hpp"
#include "gems/batches/GPURendererEmboss.hpp"
#include "gems/views/Gem.hpp"
#include "painting/model/Slot.hpp"

namespace Pelmar::Gameplay::Vorlin {

struct GameContext;

class SlotNumbers;

/// One slot on the board, placed like its model and mirrored like its emboss. It draws nothing itself: its emboss and
/// its number are each a part of the board's batches. Its local position and angle are those of a gem that lies on it.
class BoardSlotView final : public Engine::Component {
public:
    enum class STATES {
        EMPTYING,
        EMPTY,
        FILLING,  ///< a gem is on its way
        FILLED,
    };

    static BoardSlotView& Build();

    /// `slot`, `numbers` and `game` must outlive the view: the board holds all three. `sx` and `sy` are the flips of
    /// its emboss.
    void Init(const Slot& slot, SlotNumbers& numbers, const GameContext& game, int sx, int sy);
    void InitGPUSprite(const Gems::GPURendererEmboss::GPUSprite& handle) { embossGPUSprite_ = handle; }

    int Index() const { return index_; }
    Gems::GemInfos::shape_type Type() const { return type_; }
    const Slot& VorlinSlotModel() const { return *vorlinSlotModel_; }
    /// Of its hit area, in the drawing.
    Rect BoudingRect() const { return vorlinSlotModel_->GetEnvelope().ToRect(); }
    float SqrMagnitudeTo(Vec2 worldPos) const;

    bool IsEmpty() const { return state_ == STATES::EMPTY; }
    STATES GetState() const { return state_; }
    /// An empty slot shows its emboss and its number, and a filled one hides them.
    void SetState(STATES newState);
    void Show();
    void Hide();

    float EmbosseAlpha() const { return Gems::GPURendererEmboss::GetAlpha(embossGPUSprite_); }
    void SetEmbosseAlpha(float alpha) { Gems::GPURendererEmboss::SetAlpha(embossGPUSprite_, alpha); }
    /// Sets the emboss's alpha to the colour's alpha, and nothing more: the batch keeps no colour for an emboss, so the
    /// red, green and blue are dropped. Nothing in the game calls it; `SetEmbosseAlpha` says the same plainly.
    void SetEmbosseColor(Color color) { SetEmbosseAlpha(color.a); }

    /// Its number; empty when it has none.
    std::string_view Text() const;
    void SetText(std::string_view text, Color color);
    /// Fades the number in, if the slot is empty.
    void ShowNumber();
    void HideNumber();
    /// Shows it starting from transparent.
    void AppearNumber();
    float NumberTransparency() const;
    void SetNumberTransparency(float alpha);

    /// The side of the gem that fills it, in the drawing.
    float GemSize() const;
    /// Puts a gem of the board exactly on the slot: position, angle and size.
    void Seat(Gems::Gem& gem) const;
    /// Fills the slot at once with a new gem, which the board has yet to record.
    Gems::Gem& InsertNewGem(std::string_view gemId);

private:
    STATES state_ = STATES::EMPTY;
    int index_ = -1;
    Gems::GemInfos::shape_type type_{};
    const Slot* vorlinSlotModel_ = nullptr;
    SlotNumbers* numbers_ = nullptr;
    const GameContext* game_ = nullptr;
    Gems::GPURendererEmboss::GPUSprite embossGPUSprite_;
};

}  // namespace Pelmar::Gameplay::Vorlin
