#pragma once

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/data/components/NewGemIcon.hpp"
#include "app/data/gemdex/GemdexLevelManager.hpp"
#include "app/game/gemcard/GemPopupView.hpp"
#include "app/game/gemcard/GemPopupViewController.hpp"
#include "app/game/recap/CollectedGemRecapPopupViewController.hpp"
#include "app/screens/collection/MyGemsViewController.hpp"
#include "app/screens/specialgems/MyGemsSpecialGemCollectionViewCell.hpp"
#include "app/screens/tabbar/VorlinTabBarViewController.hpp"
#include "core/localisation/LocalisationPackageExtensions.hpp"
#include "engine/culture/Clock.hpp"
#include "engine/data/Json.hpp"
#include "engine/rendering/Screen.hpp"
#include "gems/catalogue/GemInfos.hpp"
#include "gems/catalogue/Pack.hpp"
#include "support/AppTest.hpp"
#include "ui/buttons/PelmarButton.hpp"
#include "ui/tabbar/TabBarItem.hpp"

namespace Pelmar::Testing {

/// The real app, with gems won and the collection's tab at hand.
class GemCollectionTest : public AppTest {
protected:
    using AppTest::AppTest;

    static constexpr float kCenteringSeconds = 0.6f;

    static Vorlin::GemdexLevelManager& Gemdex() { return Vorlin::GemdexLevelManager::Instance(); }

    /// Gems of the main pack in catalogue order, from the one at `first` to the one before `end`.
    static std::vector<std::string> MainGems(int first, int end) {
        const auto pack = Gems::PackExtensions::Gems(Gems::PACK::vorlin);
        std::vector<std::string> ids;
        for (int index = first; index < end; ++index) ids.push_back(pack.at(index)->key);
        return ids;
    }

    /// As a finished picture wins them.
    static void Win(const std::vector<std::string>& gems) { Gemdex().UnlockedGems(gems, true); }

    /// Levels of the index in place of the shipped ones, as a launch would read them; the last is the teaser.
    static void UseLevels(const std::string& levelsJson) {
        Vorlin::GemdexLevelManager gemdex(*Engine::Json::Parse(levelsJson));
        gemdex.Init();
        Vorlin::GemdexLevelManager::SetInstance(gemdex);
    }

    static UI::TabBarItem& Tab(int index) {
        for (UI::TabBarItem* item : FindAll<UI::TabBarItem>()) {
            if (item->Index() == index) return *item;
        }
        throw std::runtime_error("There is no tab " + std::to_string(index));
    }

    /// Taps the tab and waits until the flights of new gems, if any, have landed.
    Vorlin::MyGemsViewController& OpenCollection() {
        // The strip shows once the library has appeared with a gem won.
        auto& tabBar = Required(FindScreen<Vorlin::VorlinTabBarViewController>());
        // What the library does on coming into view, the strip shows as soon as the player owns a gem.
        tabBar.MainView().Owner().SetActive(true);
        // The gem of the day would come first, and unlock a gem of its own.
        Vorlin::PlayerProps::SetLastDailyGemUnlockingDate(Engine::Clock::Today());
        tabBar.SetSelectedIndex(Vorlin::VorlinTabBarViewController::kLibraryTab);
        Settle();
        // Back in the library, the gems won by playing are counted first.
        if (FindScreen<Vorlin::CollectedGemRecapPopupViewController>()) {
            TapLabel(Loc::Localized("collect.your.gem"));
            WaitUntil("the recap's end", [] { return !FindScreen<Vorlin::CollectedGemRecapPopupViewController>(); });
            Settle();
        }
        Tap(Tab(Vorlin::VorlinTabBarViewController::kGemsTab));
        WaitForFlights();
        return Required(FindScreen<Vorlin::MyGemsViewController>());
    }

    /// The carousel centres the card being filled before the gems fly, and each leaves a trail of sparkles.
    void WaitForFlights() {
        Advance(kCenteringSeconds);
        WaitUntil("the landing of the gems", [] { return FindAll<Vorlin::NewGemIcon>().empty(); });
        Settle();
    }

    /// The card of that level, in view.
    static Vorlin::MyGemsSpecialGemCollectionViewCell& Card(int level) {
        for (auto* card : FindAll<Vorlin::MyGemsSpecialGemCollectionViewCell>()) {
            if (card->Data().LevelId == level) return *card;
        }
        throw std::runtime_error("There is no card of level " + std::to_string(level));
    }

    /// The card of that level, once the carousel has been swiped until its centre is on the screen, as a player does.
    Vorlin::MyGemsSpecialGemCollectionViewCell& CardInView(int level) {
        const float half = Engine::Screen::SizeInPoints().x / 2.f;
        for (int swipe = 0; swipe < 10; ++swipe) {
            const float x = CenterOf(Card(level)).x;
            if (std::abs(x) < half * 0.8f) return Card(level);
            const float y = CenterOf(Card(level)).y;
            const float step = x > 0 ? -half : half;
            Drag({step / 2, y}, {step / 2 + step * 0.6f, y}, 0.4f);
            Settle();
        }
        throw std::runtime_error("The card of level " + std::to_string(level) + " cannot be brought into view");
    }

    /// Validates the gem popup that is showing, as its button does.
    void TapPopupButton() {
        auto buttons = Get<Vorlin::GemPopupView>().Owner().FindAllInChildren<UI::PelmarButton>();
        Tap(Required(buttons.empty() ? nullptr : buttons.front()));
        Settle();
    }

    template <class T>
    static T& Required(T* found) {
        if (!found) throw std::runtime_error("Not found");
        return *found;
    }
};

}  // namespace Pelmar::Testing
