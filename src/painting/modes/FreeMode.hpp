#pragma once

#include <string_view>

#include "engine/runtime/Handle.hpp"
#include "painting/session/IGameMode.hpp"

namespace Pelmar::Gameplay::Vorlin {

class BoardSlotView;
class BoardView;
class IScrollableShop;
class IShopItem;
struct BoardViewPair;
struct InteractAtBoardEvent;
struct InteractAtShopItemEvent;

/// Free painting: an empty slot takes the tray's selected gem of its shape, and a placed gem comes off at a touch. A
/// stroke goes on as it began, with that shape or that gem. Whoever uses the mode fills the tray.
class FreeMode : public IGameMode {
public:
    static constexpr std::string_view kHandlers = "vorlin-free";

    void Enable(GameManager& manager) override;
    void Disable() override;

    /// Ends the stroke, the move or the drag from the tray.
    void ResetPanState();
    /// In place of the selected item of the same shape.
    void SetSelectedForType(IShopItem& item, bool shake);
    /// These two begin a stroke.
    void AddGem(BoardSlotView& slot, BoardView& board);
    void RemoveGem(const BoardViewPair& pair, BoardView& board, bool pan);

protected:
    /// The item that the current stroke paints with.
    Handle<IShopItem> currentItem_;
    bool painting_ = false;
    bool removing_ = false;
    bool moving_ = false;
    Handle<GameManager> manager_;
    Handle<IScrollableShop> shop_;

private:
    void OnInteractAtBoard(const InteractAtBoardEvent& event);
    void OnInteractAtShopItem(const InteractAtShopItemEvent& event);
    void BeginPan(const InteractAtBoardEvent& event);
    void ContinuePan(const InteractAtBoardEvent& event);
    void TapSlot(BoardSlotView& slot, BoardView& board);
    void PickItemOf(BoardSlotView& slot, BoardView& board);
};

}  // namespace Pelmar::Gameplay::Vorlin
