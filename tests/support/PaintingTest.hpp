/*
 * Builds a picture of 28 slots in memory and plays it by dragging across the board, so that tests
 * can check the tray, the board and the events. Opening boots a game from `creation` into a new
 * viewport on the main canvas; what reads or strokes the board or the tray goes through `game`, so
 * it needs an open game and cannot be used after `Close`. A stroke does not call `Settle` itself,
 * so a test does that before it expects the gems to be seated.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/device/DeviceUtility.hpp"
#include "engine/interface/canvas/Canvas.hpp"
#include "gems/views/Gem.hpp"
#include "painting/modes/ByNumbersMode.hpp"
#include "painting/modes/FreeMode.hpp"
#include "painting/session/GameManager.hpp"
#include "painting/shop/Shop.hpp"
#include "painting/shop/ShopItem.hpp"
#include "support/GameTest.hpp"
#include "support/Pictures.hpp"
#include "ui/screens/ScreenCanvases.hpp"
#include "ui/views/UIFactory.hpp"

namespace Pelmar::Testing {

/// A whole game on a small picture, with no screen around it. The picture is four rows of slots, far enough apart for
/// a finger to touch one at a time; row `i` is step `i`, of the gem `kGems[i]`.
class PaintingTest : public GameTest {
protected:
    using BoardView = Gameplay::Vorlin::BoardView;
    using IShopItem = Gameplay::Vorlin::IShopItem;

    static constexpr int kRowLength = 7;
    static inline const std::array<std::string, 4> kGems{"brillant-004", "coeur-007", "brillant-015", "poire-012"};

    // `creation` is already built when this body runs, so `FourRows` cannot count on the templates
    // and gem bundles loaded here.
    PaintingTest() { LoadPaintingAssets(*this); }

    /// These return once the tray and the board are at rest.
    void Open(std::unique_ptr<Gameplay::Vorlin::IGameMode> mode) {
        viewport = &UI::UIFactory::Create<UI::UIView>();
        viewport->GetTransform().SetParent(&UI::ScreenCanvases::Main().GetTransform());
        viewport->SetBackgroundActive(false);
        Step();
        game = std::make_unique<Gameplay::Vorlin::GameManager>(creation);
        game->Boot(*viewport);
        game->CreateDefaultShop();
        game->Start(std::move(mode));
        Settle();
    }
    void OpenByNumbers() { Open(std::make_unique<Gameplay::Vorlin::ByNumbersMode>()); }
    /// The tray holds `kGems`, with the first of each shape selected.
    void OpenFree() {
        Open(std::make_unique<Gameplay::Vorlin::FreeMode>());
        for (const std::string& gemId : kGems) {
            IShopItem& item = Tray().SilentAdd(gemId, Gameplay::Vorlin::ShopItemType::GEM, false);
            // Asked before this item is selected, or it could find itself. Both brillants share a
            // shape, so "brillant-004" is selected and "brillant-015" is not.
            const bool isFirst = !Tray().GetFirstSelectedItemForShape(item.GetGemInfos().GetShapeType());
            Gameplay::Vorlin::ShopItemExtensions::TrySetSelected(&item, isFirst);
        }
    }
    void Close() {
        game->Leave();
        game->Destroy();
        // From here `game` is null until the next `Open`. The viewport goes last, since the game
        // was booted into it.
        game.reset();
        viewport->Owner().Destroy();
        Step();
    }

    BoardView& Board() { return game->Board(); }
    Gameplay::Vorlin::Shop& Tray() {
        return dynamic_cast<Gameplay::Vorlin::Shop&>(*game->GetElement<Gameplay::Vorlin::IShop>());
    }
    /// Counted from the left.
    IShopItem& Item(int index) { return *Tray().Owner().FindAllInChildren<IShopItem>().at(index); }
    static float GemAlphaOf(IShopItem& item) {
        return dynamic_cast<Engine::Component&>(item).Owner().FindInChildren<Gems::Gem>()->Alpha();
    }
    // Where the slot is now, so ask again once the board has moved or zoomed.
    Vec2 At(int slot) { return Board().GetSlotById(slot).GetTransform().Position(); }
    /// Placed or not.
    int GemsOnBoard() {
        return static_cast<int>(Board().Owner().FindAllInChildren<Gems::Gem>(Engine::Search::All).size());
    }

    void StrokeFrom(int firstSlot, int lastSlot) { Drag(At(firstSlot), At(lastSlot), 0.25f); }
    // Row 1, for example, runs from slot 7 to slot 13.
    void StrokeRow(int row) { StrokeFrom(row * kRowLength, (row + 1) * kRowLength - 1); }
    /// Long enough for every flight, shake and glide.
    void Settle() { Advance(2.5f); }

    /// No gem is stray or crooked, and no slot waits for one.
    void ExpectEveryGemSeated() {
        using States = Gameplay::Vorlin::BoardSlotView::STATES;
        // A gem that belongs to no pair makes the first count larger.
        EXPECT_EQ(GemsOnBoard(), std::ssize(Board().Pairs()));
        for (const auto* slot : Board().Slots()) {
            SCOPED_TRACE(slot->Index());
            const auto pair = Board().TryGetPair(*slot);
            // A slot still being filled fails here, whether or not it has its pair.
            EXPECT_EQ(slot->GetState(), pair ? States::FILLED : States::EMPTY);
            if (!pair) continue;
            // Local values do not change when the board itself is moved or zoomed.
            EXPECT_EQ(pair->gem->GetTransform().LocalPosition(), slot->GetTransform().LocalPosition());
            EXPECT_EQ(pair->gem->GetTransform().LocalAngle(), slot->GetTransform().LocalAngle());
            EXPECT_EQ(pair->gem->Size(), Vec2(slot->GemSize()));
        }
    }

    /// The events of that type from now on.
    template <class Event>
    static std::shared_ptr<std::vector<Event>> Record() {
        auto events = std::make_shared<std::vector<Event>>();
        // The handler holds its own share of the list, so an event that comes after the test has
        // dropped its copy still has somewhere to go.
        EventsManager::RegisterEvent<Event>([events](const Event& event) { events->push_back(event); });
        return events;
    }

    std::shared_ptr<MemoryCreation> creation = FourRows();
    Handle<UI::UIView> viewport;
    std::unique_ptr<Gameplay::Vorlin::GameManager> game;

private:
    static std::shared_ptr<MemoryCreation> FourRows() {
        constexpr float kPitch = 110;
        // One shape for each row, in the order of `kGems`. Rows 0 and 2 share shape 1, so in a
        // free game shape alone does not tell them apart.
        constexpr std::array<std::uint16_t, 4> kShapes{1, 3, 1, 9};
        std::vector<Gameplay::Vorlin::Slot> slots;
        std::vector<int> stepOfSlot;
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < kRowLength; ++column) {
                // Centred on the origin: x runs from -330 to 330 and y from 165 down to -165,
                // inside the view box of 800. Slot 8, in row 1 and column 1, lies at (-220, 55).
                const Vec2 position = Vec2(column - kRowLength / 2, 1.5f - row) * kPitch;
                // Only odd rows are turned, each slot by 0.9 more than the one before; the
                // brillants stay straight.
                slots.emplace_back(kShapes[row], position, row % 2 ? 0.9f * column : 0, 1.1f);
                // Pushed in step with `slots`, because the colour model finds a slot's step by its
                // index.
                stepOfSlot.push_back(row);
            }
        }
        const auto drawing = std::make_shared<Gameplay::Vorlin::DrawingModel>(Vec2(800), std::move(slots));
        const std::string keys = Engine::Strings::Join(std::vector(kGems.begin(), kGems.end()), ",");
        return std::make_shared<MemoryCreation>(std::make_shared<MemoryColorModel>(drawing, stepOfSlot, keys));
    }
};

}  // namespace Pelmar::Testing
