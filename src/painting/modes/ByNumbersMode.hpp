#pragma once

#include <optional>
#include <string_view>

#include "core/events/EventsManager.hpp"
#include "engine/math/Vector.hpp"
#include "engine/runtime/Event.hpp"
#include "engine/runtime/Handle.hpp"
#include "engine/tweens/Tween.hpp"
#include "painting/model/AColorModel.hpp"
#include "painting/session/IGameMode.hpp"

namespace Pelmar::Gameplay::Vorlin {

class IGrowableShop;
class IShopItem;
struct InteractAtBoardEvent;
struct InteractAtShopItemEvent;

/// Painting by numbers: one step of the colour model at a time, whose gem joins the tray and whose slots are numbered.
/// The player strokes over them, taps them, or drags the gem onto one. The progress is saved at each step, and
/// `GameFinishEvent` follows the last.
class ByNumbersMode : public IGameMode {
public:
    /// A step has become current.
    struct NextStepEvent : BaseEvent {
        AColorModel::Step step;
    };

    static constexpr std::string_view kHandlers = "vorlin-bynumbers";

    /// Throws when the creation has no colour model, or a corrupt one.
    void Enable(GameManager& manager) override;
    void Disable() override;

    const AColorModel::Steps& GetSteps() const { return steps_; }
    /// Also true before the first step and after the last; never during an automatic fill.
    bool IsStepOver() const;
    /// Ends the stroke, the move or the drag from the tray.
    void ResetPanState();
    /// Only the selected item can be taken; any other shakes.
    bool TryGrabShopItem(IShopItem& item, Vec2 screenPoint);

protected:
    /// The answer to a tap on a tray item.
    virtual void ShakeItemAndFocusEmboss(IShopItem& item);
    /// Passes over the steps that the saved progress has complete.
    virtual void NextStep();

    Engine::Event<const AColorModel::Step&> stepChanged_;
    AColorModel::Steps steps_;
    /// One of `steps_`.
    const AColorModel::Step* currentStep_ = nullptr;
    /// The gems of the current step that are on the board.
    int placed_ = 0;
    Handle<IShopItem> currentItem_;
    bool painting_ = false;
    bool moving_ = false;
    /// Whether a pan may move the board.
    bool canMove_ = true;
    /// The step is held for as long as this has a value, even an empty or an ended tween. An automatic fill sets it
    /// before it lands the gems in flight, which might otherwise finish the step under it.
    std::optional<Tween> autoFillTween_;
    Handle<GameManager> manager_;
    Handle<IGrowableShop> shop_;

private:
    int StepNumber() const;
    void BeginStep();
    void OnGemAdded();
    void OnInteractAtBoard(const InteractAtBoardEvent& event);
    void OnInteractAtShopItem(const InteractAtShopItemEvent& event);
    void BeginPan(const InteractAtBoardEvent& event);
    void ContinuePan(const InteractAtBoardEvent& event);
    void TapBoard(const InteractAtBoardEvent& event);
};

}  // namespace Pelmar::Gameplay::Vorlin
