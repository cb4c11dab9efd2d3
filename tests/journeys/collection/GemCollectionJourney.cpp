#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/data/database/VorlinDB.hpp"
#include "app/game/screen/GameViewController.hpp"
#include "app/screens/grid/CategoryGridViewController.hpp"
#include "app/screens/specialgems/MyGemsSpecialGemCollectionView.hpp"
#include "engine/images/Bitmap.hpp"
#include "engine/rendering/Camera.hpp"
#include "engine/rendering/Screen.hpp"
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

    Tap(CardInView(1).GiftButton());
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
    Tap(CardInView(1).PlayButton());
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

/// The counter over a card's gauge, against the same gauge without it.
class GemCollectionGauge : public GemCollectionJourney {
protected:
    /// What the pixels of the counter show, at one count.
    struct Counter {
        /// Pixels where the figures are clear, and those of them in the copy that is meant for the fill.
        int figures = 0;
        int whiteCopy = 0;
        /// Where the figures are clear: white over the bare track, or in the counter's colour over the fill.
        int whiteOverTrack = 0;
        int colouredOverFill = 0;
        /// Where they are clear and in their true colours, the weakest contrast with what lies under them.
        float weakestContrast = 21;
    };

    /// A level of `count` gems whose first card is showing; there its gauge is set to each count in turn.
    Components::PelmarGauge& ShowCard(int count, std::string_view gem) {
        UseLevels(
            fmt::format(R"({{"levels": [{{"count": {}, "gem": "{}"}}, {{"count": 400, "gem": ""}}]}})", count, gem));
        OpenCollection();
        return Card(1).Gauge();
    }

    Counter Look(Components::PelmarGauge& gauge, int value) {
        gauge.SetValue(value);
        Step();
        const Engine::Bitmap shown = Screenshot();
        const auto [symbol, counter, filledCounter] = gauge.TextComponents();
        // Each copy in a colour of its own shows which of them is seen where.
        const Color colour = counter->GetColor(), white = filledCounter->GetColor();
        counter->SetColor(Color::Hex(0x0000FF));
        filledCounter->SetColor(Color::Hex(0x00FF00));
        const Engine::Bitmap copies = Screenshot();
        counter->SetColor(colour);
        filledCounter->SetColor(white);
        counter->Owner().SetActive(false);
        filledCounter->Owner().SetActive(false);
        const Engine::Bitmap bare = Screenshot();
        gauge.SetValue(0);
        const Engine::Bitmap track = Screenshot();
        gauge.SetValue(value);
        counter->Owner().SetActive(true);
        filledCounter->Owner().SetActive(true);

        const auto near = [](Color32 pixel, Color32 expected, int tolerance) {
            return LooksLike(expected, tolerance).Matches(pixel);
        };
        Counter seen;
        const Rect bounds = gauge.GetLayoutRect().WorldBounds();
        const Vec2 low = Engine::Camera::Main().WorldToScreen(bounds.Min());
        const Vec2 high = Engine::Camera::Main().WorldToScreen(bounds.Max());
        for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
            for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
                const Color32 copy = copies.At(x, y);
                const bool inWhiteCopy = copy.g >= 200 && copy.r <= 80 && copy.b <= 80;
                if (!inWhiteCopy && !(copy.b >= 200 && copy.r <= 80 && copy.g <= 80)) continue;
                ++seen.figures;
                seen.whiteCopy += inWhiteCopy;
                // The fill drawn alone: where it covers the track, and where it leaves it bare.
                const bool overFill = !near(bare.At(x, y), track.At(x, y), 48);
                const bool overTrack = near(bare.At(x, y), track.At(x, y), 2);
                seen.whiteOverTrack += inWhiteCopy && overTrack;
                seen.colouredOverFill += !inWhiteCopy && overFill;
                if (copy.g >= 235 || copy.b >= 235) {
                    seen.weakestContrast = std::min(seen.weakestContrast, Contrast(shown.At(x, y), bare.At(x, y)));
                }
            }
        }
        return seen;
    }

    /// As the web's guidelines measure it, from 1 to 21.
    static float Contrast(Color32 first, Color32 second) {
        const auto luminance = [](Color32 pixel) {
            const auto linear = [](std::uint8_t channel) {
                const float value = channel / 255.f;
                return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
            };
            return 0.2126f * linear(pixel.r) + 0.7152f * linear(pixel.g) + 0.0722f * linear(pixel.b);
        };
        const float one = luminance(first), other = luminance(second);
        return (std::max(one, other) + 0.05f) / (std::min(one, other) + 0.05f);
    }
};

TEST_F(GemCollectionGauge, EveryPixelOfTheCounterIsWhiteOverTheFillAndInItsColourOverTheTrack) {
    for (const float scale : {1.f, 3.f}) {
        Restart({.scale = scale});
        WaitForStart();
        // With a gem owned, the library keeps the tab strip.
        Vorlin::VorlinDB::UnlockGems(MainGems(0, 1));
        for (const auto& [count, gem] :
             {std::pair{10, "coeur-101"}, {15, "emeraude-101"}, {20, "poire-101"}, {30, "rectangle-101"}}) {
            Components::PelmarGauge& gauge = ShowCard(count, gem);
            int whiteCopy = 0, colouredCopy = 0;
            for (int value = 0; value <= count; ++value) {
                const Counter counter = Look(gauge, value);
                const std::string where = fmt::format("{} / {} at {} pixels a point", value, count, scale);
                EXPECT_GT(counter.figures, 0) << where;
                whiteCopy += counter.whiteCopy;
                colouredCopy += counter.figures - counter.whiteCopy;
                EXPECT_EQ(counter.whiteOverTrack, 0) << where;
                EXPECT_EQ(counter.colouredOverFill, 0) << where;
                EXPECT_GE(counter.weakestContrast, 2.f) << where;
            }
            EXPECT_GT(whiteCopy, 0) << count;
            EXPECT_GT(colouredCopy, 0) << count;
        }
    }
}

}  // namespace
}  // namespace Pelmar::Testing
