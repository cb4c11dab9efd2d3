#include <fmt/core.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/data/database/VorlinDB.hpp"
#include "app/game/screen/GameViewController.hpp"
#include "app/screens/grid/CategoryGridViewController.hpp"
#include "app/screens/specialgems/MyGemsSpecialGemCollectionView.hpp"
#include "engine/images/Bitmap.hpp"
#include "engine/rendering/Camera.hpp"
#include "engine/rendering/Screen.hpp"
#include "engine/text/layout/TextLayout.hpp"
#include "support/GemCollectionTest.hpp"
#include "ui/widgets/PelmarGauge.hpp"

namespace Pelmar::Testing {
namespace {

using Vorlin::SpecialGemCardState;

class GemCollectionJourney : public GemCollectionTest {
protected:
    GemCollectionJourney() { Launch(); }

    static void ExpectGauge(int level, SpecialGemCardState state, int value) {
        const auto& card = Card(level);
        EXPECT_EQ(card.Data().State, state) << "level " << level;
        EXPECT_EQ(card.Gauge().Value(), value) << "level " << level;
    }
};

TEST_F(GemCollectionJourney, WonGemsFillTheGaugeWhoseGiftGivesTheSpecialGemToPlayWith) {
    // The first level takes 10 gems; the other two wait in the tab's badge for the next visit.
    Win(MainGems(0, 12));
    auto& collection = OpenCollection();
    ExpectGauge(1, SpecialGemCardState::Unlockable, 10);
    EXPECT_EQ(Card(2).Data().State, SpecialGemCardState::Locked);
    EXPECT_EQ(Gemdex().NewIds().size(), 2u);

    Tap(Card(1).GiftButton());
    Settle();
    auto& popup = Required(FindScreen<Vorlin::GemPopupViewController>());
    const std::string specialGem = Gemdex().Levels().front().gem;
    EXPECT_EQ(popup.GemId(), specialGem);
    EXPECT_TRUE(Vorlin::VorlinDB::IsUnlockedAsset(specialGem));

    TapPopupButton();
    auto& grid = WaitForScreen<Vorlin::CategoryGridViewController>();
    EXPECT_EQ(grid.Mode(), Vorlin::CategoryGridViewController::MODE::FREE_CREATION);
    EXPECT_EQ(Vorlin::GameViewController::PrioritizedGemIDToUnlock(), specialGem);
    grid.Dismiss(true);
    WaitForFlights();

    // Back on the collection, the gift has become the gem, and the two gems left over fly into the next gauge.
    EXPECT_FALSE(collection.IsDismissed());
    ExpectGauge(2, SpecialGemCardState::Unlocking, 2);
    EXPECT_EQ(Card(1).Data().State, SpecialGemCardState::Visible);
    Tap(Card(1).PlayButton());
    Settle();
    TapPopupButton();
    EXPECT_EQ(WaitForScreen<Vorlin::CategoryGridViewController>().Mode(),
              Vorlin::CategoryGridViewController::MODE::FREE_CREATION);
}

TEST_F(GemCollectionJourney, GemsBeyondTheLastLevelLeaveTheComingSoonCardTeasing) {
    UseLevels(R"({"levels": [{"count": 10, "gem": "coeur-101", "vorlin": []}, {"count": 400, "gem": ""}]})");
    Win(MainGems(0, 10));
    OpenCollection();
    Win(MainGems(10, 15));
    OpenCollection();

    EXPECT_EQ(Card(2).Data().State, SpecialGemCardState::Teasing);
    Tap(Card(2));
    Settle();
    EXPECT_FALSE(FindScreen<Vorlin::GemPopupViewController>());
    // Laid out again, the card still teases.
    Required(FindScreen<Vorlin::MyGemsViewController>()).TabBarOnRefreshController();
    Engine::Screen::Turn();
    Step(2);
    Settle();
    EXPECT_EQ(Card(2).Data().State, SpecialGemCardState::Teasing);
}

class GemCollectionOnATablet : public GemCollectionJourney {
protected:
    GemCollectionOnATablet() {
        Restart({.device = Engine::DeviceKind::Tablet, .scale = 1});
        WaitForStart();
    }
};

TEST_F(GemCollectionOnATablet, TurningTheTabletCountsTheNewGemsOnce) {
    Win(MainGems(0, 6));
    OpenCollection();
    ExpectGauge(1, SpecialGemCardState::Unlocking, 6);

    Engine::Screen::Turn();
    Step(2);
    WaitForFlights();
    ExpectGauge(1, SpecialGemCardState::Unlocking, 6);
}

TEST_F(GemCollectionOnATablet, TurningTheTabletDuringTheFlightsCountsEveryGemOnce) {
    Win(MainGems(0, 6));
    Required(FindScreen<Vorlin::VorlinTabBarViewController>()).MainView().Owner().SetActive(true);
    Step();
    Tap(Tab(Vorlin::VorlinTabBarViewController::kGemsTab));
    // The carousel has centred the card, and the first gems are on their way.
    Advance(0.8f);
    Engine::Screen::Turn();
    Step(2);
    WaitForFlights();
    ExpectGauge(1, SpecialGemCardState::Unlocking, 6);
}

TEST_F(GemCollectionJourney, GemsBoundForACardStillOffTheScreenCountWithoutHoldingTheScreen) {
    UseLevels(R"({"levels": [{"count": 1, "gem": "coeur-101"}, {"count": 2, "gem": "emeraude-101"},
        {"count": 3, "gem": "poire-101"}, {"count": 4, "gem": "rectangle-101"}, {"count": 5, "gem": "coussin-101"},
        {"count": 6, "gem": "ovale-101"}, {"count": 400, "gem": ""}]})");
    Vorlin::VorlinDB::UnlockGems(MainGems(0, 5));
    Win(MainGems(5, 6));
    Required(FindScreen<Vorlin::VorlinTabBarViewController>()).MainView().Owner().SetActive(true);
    Step();
    Tap(Tab(Vorlin::VorlinTabBarViewController::kGemsTab));
    // The carousel heads for the sixth card, and the player's finger stops it on the way.
    const Vec2 carousel = CenterOf(Get<Vorlin::MyGemsSpecialGemCollectionView>());
    Drag(carousel, carousel - Vec2{30, 0}, 0.1f);
    WaitForFlights();

    Get<Vorlin::MyGemsSpecialGemCollectionView>().AnimateTo({0, 5}, UI::UICollectionView::TargetPosition::Center, 0);
    Step();
    ExpectGauge(6, SpecialGemCardState::Unlockable, 1);
}

/// At three pixels a point, as on the phone where the fill's end was seen to cut a figure of the counter in two.
class GemCollectionGauge : public GemCollectionJourney {
protected:
    GemCollectionGauge() {
        Restart({.scale = 3});
        WaitForStart();
    }

    /// What the pixels of one letter of the counter show.
    struct Letter {
        int white = 0;
        int coloured = 0;
        /// Of the fill, under the letter; there a letter in the counter's colour cannot be seen.
        int overFill = 0;
    };

    /// Each letter's pixels, against the same picture without the counters.
    std::vector<Letter> CounterLetters(const Components::PelmarGauge& gauge) {
        const auto [symbol, counter, filledCounter] = gauge.TextComponents();
        const Engine::Bitmap shown = Screenshot();
        counter->Owner().SetActive(false);
        filledCounter->Owner().SetActive(false);
        const Engine::Bitmap bare = Screenshot();
        counter->Owner().SetActive(true);
        filledCounter->Owner().SetActive(true);

        const auto near = [](Color32 pixel, Color32 expected) { return LooksLike(expected, 24).Matches(pixel); };
        const auto overFill = [&](Color32 pixel) {
            return near(pixel, gauge.TopColor()) || near(pixel, gauge.BottomColor());
        };
        std::vector<Letter> letters;
        for (const Engine::GlyphQuad& quad : counter->Layout().Quads()) {
            if (quad.isDressing) continue;
            const Rect bounds = counter->LayoutToWorld().MapBounds(quad.bounds);
            const Vec2 low = Engine::Camera::Main().WorldToScreen(bounds.Min());
            const Vec2 high = Engine::Camera::Main().WorldToScreen(bounds.Max());
            Letter& letter = letters.emplace_back();
            for (int y = static_cast<int>(std::ceil(low.y)); y < static_cast<int>(high.y); ++y) {
                for (int x = static_cast<int>(std::ceil(low.x)); x < static_cast<int>(high.x); ++x) {
                    const Color32 pixel = shown.At(x, y);
                    const Color32 under = bare.At(x, y);
                    letter.overFill += overFill(under);
                    if (near(pixel, under)) continue;
                    letter.white += near(pixel, Color::White());
                    letter.coloured += near(pixel, gauge.TextColor());
                }
            }
        }
        return letters;
    }
};

TEST_F(GemCollectionGauge, EveryFigureOfTheCounterShowsWholeInOneColourWhereverTheFillEnds) {
    int won = 0;
    for (const int gems : {0, 1, 4, 6, 9, 10}) {
        Win(MainGems(won, gems));
        won = gems;
        OpenCollection();
        const auto& gauge = Card(1).Gauge();
        ASSERT_EQ(gauge.Value(), gems);
        const std::vector<Letter> letters = CounterLetters(gauge);
        // The value's digits, the slash, and the 1 and 0 of the maximum.
        ASSERT_EQ(letters.size(), gems < 10 ? 4u : 5u);
        for (std::size_t index = 0; index < letters.size(); ++index) {
            const Letter& letter = letters[index];
            const std::string where = fmt::format("letter {} at {} / 10", index, gems);
            EXPECT_GT(letter.white + letter.coloured, 0) << where;
            EXPECT_TRUE(letter.white == 0 || letter.coloured == 0)
                << where << ": " << letter.white << " white and " << letter.coloured << " coloured pixels";
            EXPECT_TRUE(letter.coloured == 0 || letter.overFill == 0) << where << " lies partly over the fill";
        }
    }
}

}  // namespace
}  // namespace Pelmar::Testing
