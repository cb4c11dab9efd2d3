/*
 * Runs a free creation around a count of placed gems. Enable takes the count from the board, and
 * the adding and removing events then keep it and the tray's counter up to date. The tray is
 * filled when the game starts, but it and the next button only appear once the greeting closes.
 * The next button raises the finish event, and the listener set up in Enable answers it by
 * switching to the visualize mode.
 */
#include "app/game/modes/CustomFreeMode.hpp"

#include <ranges>
#include <utility>

#include "app/data/config/Facade.hpp"
#include "app/game/modes/GemsForCreativeShop.hpp"
#include "app/game/screen/GameViewController.hpp"
#include "app/game/tray/VorlinShopConfig.hpp"
#include "painting/board/BoardView.hpp"
#include "painting/events/BoardEvents.hpp"
#include "painting/events/GameEvents.hpp"
#include "painting/session/GameManager.hpp"
#include "painting/shop/Shop.hpp"

namespace Pelmar::Vorlin {
namespace {

/// The player's special gems or else a locked one as a teaser, the player's other gems, and a few locked ones. The
/// first that the player owns is selected.
void AddShapeCategory(Gameplay::Vorlin::Shop& shop, const std::string& shape, GemsForCreativeShop& main,
                      GemsForCreativeShop& special) {
    // True until the category has its first item. It marks that item for the shop and also tells
    // below whether the player owns a special gem of this shape.
    bool first = true;
    Gameplay::Vorlin::IShopItem* selected = nullptr;
    const auto add = [&](auto&& ids, Gameplay::Vorlin::ShopItemType type) {
        for (const std::string& id : ids) {
            Gameplay::Vorlin::IShopItem& item = shop.SilentAdd(id, type, std::exchange(first, false));
            if (!selected && item.IsUnlocked()) selected = &item;
        }
    };

    using enum Gameplay::Vorlin::ShopItemType;
    // A shape without gems gets an empty list from the map's operator, so nothing is added for it.
    add(special.unlockedGems[shape], GEM);
    // Still the first only if the line above added nothing. With two special gems owned there is
    // no teaser; with none owned and five locked, exactly one is shown.
    if (first) add(special.lockedGems[shape] | std::views::take(1), EMBOSS);
    add(main.unlockedGems[shape], GEM);
    add(main.lockedGems[shape] |
            std::views::take(Gameplay::Vorlin::VorlinShopConfig::Instance().maxLockedSlotsPerShape),
        EMBOSS);
    // Selected only after all items are in; it stays null if none of them is unlocked.
    Gameplay::Vorlin::ShopItemExtensions::TrySetSelected(selected, true);
}

}  // namespace

template <class Event, class Handler>
void CustomFreeMode::Listen(Handler handler) {
    manager_->ListenToThisGame<Event>(kHandlers, *this, [this, handler](const Event&) {
        if (listening_) handler();
    });
}

void CustomFreeMode::Enable(Gameplay::Vorlin::GameManager& manager) {
    FreeMode::Enable(manager);
    listening_ = true;
    Listen<Gameplay::Vorlin::GameStartEvent>([this] { FillShop(); });
    Listen<Gameplay::Vorlin::GameFinishEvent>([this] { controller_.SwitchToVisualizeMode(); });
    Listen<Gameplay::Vorlin::BoardGemAddingEvent>([this] { CountGems(+1); });
    Listen<Gameplay::Vorlin::BoardGemRemovingEvent>([this] { CountGems(-1); });

    // Both numbers come from the board, so a creation that already holds gems starts right: 40
    // slots with 12 pairs show 28.
    modelSize_ = static_cast<int>(manager.Board().Slots().size());
    placed_ = static_cast<int>(manager.Board().Pairs().size());
    controller_.ShopWrapper().SetBasicButtonsDelegate(this);
    controller_.ToggleHowToPlay(true);
    UpdateShopContent();

    const MainConfig& config = Facade::MainConfig();
    controller_.ShowMessage(config.GreetingMessage, config.mainTextColor, [this] {
        controller_.ShopWrapper().ToggleNext(true, false);
        controller_.ShopWrapper().ToggleShop(true, true);
        shop_->AutoScroll();
    });
}

void CustomFreeMode::Disable() {
    // The delegate is taken away as well, so that the tray's buttons no longer reach a disabled
    // mode.
    listening_ = false;
    controller_.ShopWrapper().SetBasicButtonsDelegate(nullptr);
    FreeMode::Disable();
    controller_.ShopWrapper().ToggleShop(false, true);
}

void CustomFreeMode::FillShop() {
    GemsForCreativeShop main = GemsForCreativeShop::FromPack(Gems::PACK::vorlin);
    GemsForCreativeShop special = GemsForCreativeShop::FromPack(Gems::PACK::vorlinSpecial);
    // The main pack decides which shapes get a category and in which order. Special gems of a
    // shape that it lacks are not shown.
    for (const auto& [shape, gems] : Gems::PackExtensions::PerShape(Gems::PACK::vorlin)) {
        // The first gem stands for its whole group, which therefore must not be empty.
        if (!manager_->Board().GetDrawingModel()->HasShape(gems.front()->GetShapeTypeValue())) continue;
        AddShapeCategory(controller_.ShopWrapper().GetShop(), shape, main, special);
    }
}

void CustomFreeMode::CountGems(int change) {
    placed_ += change;
    UpdateShopContent();
}

void CustomFreeMode::UpdateShopContent() {
    controller_.ShopWrapper().SetCounter(modelSize_ - placed_);
    // The counter disappears when the last slot is taken, and comes back if a gem is removed.
    controller_.ShopWrapper().ToggleCounter(placed_ < modelSize_, false);
}

void CustomFreeMode::NextButtonPressed() {
    ResetPanState();
    // Gems in flight have to land before the progress is saved. The finish event comes last,
    // because it leads out of this mode.
    Gameplay::Vorlin::AnimationsManager::CompleteAllPaintingSequences();
    manager_->SaveProgress();
    EventsManager::Invoke<Gameplay::Vorlin::GameFinishEvent>(this);
}

void CustomFreeMode::CounterButtonPressed() {
    manager_->FocusEmptyEmboss(false);
}

}  // namespace Pelmar::Vorlin
