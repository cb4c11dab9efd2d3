#pragma once

#include "engine/rendering/Camera.hpp"
#include "painting/board/GemExtensions.hpp"
#include "support/GameTest.hpp"
#include "support/Pictures.hpp"

namespace Pelmar::Gameplay::Vorlin {

/// An empty board of five slots by five, with no game around it. The cuts of its slots go round the first three.
class BoardTest : public Testing::GameTest {
protected:
    static constexpr const char* kGemA = "assher-010";
    static constexpr const char* kGemB = "carre-012";

    BoardTest() {
        Testing::LoadPaintingAssets(*this);
        board = &Testing::OpenBoard(creation);
        Step();
    }

    BoardSlotView& SlotAt(int index) const { return board->GetSlotById(index); }
    Vec2 PositionOf(int index) const { return SlotAt(index).GetTransform().Position(); }
    static Vec2 OnScreen(Vec2 worldPoint) { return Engine::Camera::Main().WorldToScreen(worldPoint); }

    /// A gem on its way to the slot.
    BoardViewPair Launch(int index, const char* gemId = kGemA) const {
        return board->CreatePair(SlotAt(index), GemExtensions::CreateGem(board->Context(), gemId, Depth::FRONT,
                                                                         &board->GetTransform(), true));
    }

    BoardViewPair Lay(int index, const char* gemId = kGemA) const {
        const BoardViewPair pair = Launch(index, gemId);
        EXPECT_TRUE(board->AddPair(pair));
        return pair;
    }

    static std::vector<int> Indexes(const BoardView::SlotViews& slots) {
        std::vector<int> indexes;
        for (const BoardSlotView* slot : slots) indexes.push_back(slot->Index());
        return indexes;
    }

    Testing::MemoryCreation creation = Testing::GridCreation(25, 3);
    Handle<BoardView> board;
};

}  // namespace Pelmar::Gameplay::Vorlin
