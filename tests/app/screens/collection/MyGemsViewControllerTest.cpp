/*
 * Checks the collection of gems, a list with one row per shape in which each row scrolls sideways
 * through its gems. The tests unlock gems directly or win them, open the collection, and then read
 * the order of the rows and the state of the gems in them. Gems that are won show as new on the
 * visit that takes them, and this decides which rows and gems come first. Cells are shared between
 * shapes as the list scrolls, so rows are looked up by shape each time. The last test walks
 * through the whole collection and limits the memory used.
 */
#include <algorithm>
#include <fstream>

#include "app/data/database/VorlinDB.hpp"
#include "app/screens/collection/MyGemsCategoryCollectionViewCell.hpp"
#include "app/screens/collection/MyGemsCollectionView.hpp"
#include "app/screens/collection/MyGemsGemCollectionView.hpp"
#include "app/screens/collection/MyGemsPelmCollectionViewCell.hpp"
#include "app/screens/grid/CategoryGridCollectionView.hpp"
#include "app/screens/grid/CategoryGridViewController.hpp"
#include "core/localisation/LocalisationPackageExtensions.hpp"
#include "engine/interface/canvas/RectMask.hpp"
#include "gems/catalogue/GemInfos.hpp"
#include "support/GemCollectionTest.hpp"

namespace Pelmar::Testing {
namespace {

using ::testing::ElementsAre;
using Vorlin::MyGemsCategoryCollectionViewCell;

class MyGemsViewControllerTest : public GemCollectionTest {
protected:
    MyGemsViewControllerTest() { Launch(); }

    static std::vector<std::string> ShapeGems(std::size_t shape) {
        const auto shapes = Gems::PackExtensions::PerShape(Gems::PACK::vorlin);
        std::vector<std::string> ids;
        for (const auto* gem : shapes.at(shape).second) ids.push_back(gem->key);
        return ids;
    }
    static std::string ShapeName(std::size_t shape) {
        return Gems::PackExtensions::PerShape(Gems::PACK::vorlin).at(shape).first;
    }

    static Vorlin::MyGemsCollectionView& List() { return Get<Vorlin::MyGemsCollectionView>(); }

    /// Every shape's row, from the top of the list to its bottom.
    std::vector<std::string> ShapeOrder() {
        std::vector<std::string> shapes;
        const auto count = static_cast<int>(Gems::PackExtensions::PerShape(Gems::PACK::vorlin).size());
        for (int section = 0; section < count; ++section) {
            // A row out of view may have no cell, so each section is brought to the front without
            // animation and given a frame to fill. Item 1 of a section is its row.
            List().AnimateTo({section, 0}, UI::UICollectionView::TargetPosition::Front, 0);
            Step();
            shapes.push_back(
                Required(dynamic_cast<MyGemsCategoryCollectionViewCell*>(List().VisibleCellAt({section, 1})))
                    .Category());
        }
        return shapes;
    }

    /// The rows in view, from the top.
    static std::vector<MyGemsCategoryCollectionViewCell*> Rows() {
        auto rows = FindAll<MyGemsCategoryCollectionViewCell>();
        // Cells outside the list's mask may exist too, so only those that overlap it are kept.
        // They are sorted by falling y because the axis points up.
        const Rect shown = List().Mask().WorldRect();
        std::erase_if(rows, [&](const auto* row) { return !row->GetLayoutRect().WorldBounds().Overlaps(shown); });
        std::ranges::sort(rows, [](const auto* a, const auto* b) { return CenterOf(*a).y > CenterOf(*b).y; });
        return rows;
    }
    static MyGemsCategoryCollectionViewCell& Row(const std::string& shape) {
        // Looks through the cells whether in view or not. Call it again after scrolling instead of
        // keeping the result, since the cell may serve another shape by then.
        for (auto* row : FindAll<MyGemsCategoryCollectionViewCell>()) {
            if (row->Category() == shape) return *row;
        }
        throw std::runtime_error("There is no row of " + shape);
    }
    static std::vector<std::string> Categories() {
        std::vector<std::string> shapes;
        for (const auto* row : Rows()) shapes.push_back(row->Category());
        return shapes;
    }

    /// The first items of the row, as ids, with a "+" for a new gem and a "-" for a locked one.
    static std::vector<std::string> Leading(const MyGemsCategoryCollectionViewCell& row, int count) {
        std::vector<std::string> items;
        for (int item = 0; item < count; ++item) {
            const Vorlin::GemItemData& data = row.Collection().GetData({0, item});
            // New is tested before unlocked, so a new gem gets "+" whatever its other flag says.
            // The parentheses keep the key from being joined to the "-" alone.
            items.push_back((data.isNew ? "+" : data.isUnlocked ? "" : "-") + data.gemInfos->key);
        }
        return items;
    }
};

TEST_F(MyGemsViewControllerTest, NewGemsLeadTheirRowsAndTheirShapesLeadTheList) {
    const auto first = ShapeGems(0), second = ShapeGems(1);
    // These five are unlocked without being won, so they are not new. The second shape ends up
    // with six gems against the first's two, but with only one new gem against two.
    Vorlin::VorlinDB::UnlockGems({second[3], second[4], second[5], second[6], second[7]});
    // In the first shape, gem 4 is won before gem 2, the reverse of the order expected below.
    Win({second[9], first[4], first[2]});
    OpenCollection();

    // Two new gems beat one new and five older; the rest, with none, go by name.
    std::vector<std::string> others;
    for (std::size_t shape = 2; shape < Gems::PackExtensions::PerShape(Gems::PACK::vorlin).size(); ++shape) {
        others.push_back(ShapeName(shape));
    }
    std::ranges::sort(others);
    const auto shown = Categories();
    ASSERT_GE(shown.size(), 3u);
    // Only the top three rows are compared, as the window may not hold more.
    EXPECT_THAT(std::vector(shown.begin(), shown.begin() + 3), ElementsAre(ShapeName(0), ShapeName(1), others.front()));

    // Gems unlocked in the same minute, and the locked ones after them, keep the catalogue's order.
    EXPECT_THAT(Leading(Row(ShapeName(0)), 5),
                ElementsAre("+" + first[2], "+" + first[4], "-" + first[0], "-" + first[1], "-" + first[3]));
    EXPECT_EQ(Leading(Row(ShapeName(1)), 1), std::vector<std::string>{"+" + second[9]});
    EXPECT_TRUE(FindLabel(Loc::Localized("collection.new.plural", 2)));
    EXPECT_TRUE(FindLabel(Loc::Localized("collection.new.singular", 1)));
}

TEST_F(MyGemsViewControllerTest, ShapesThatTieGoByTheirOwnNamesAndNotByTheirTranslations) {
    const auto shapes = Gems::PackExtensions::PerShape(Gems::PACK::vorlin);
    const auto gemsOf = [&](std::string_view shape) {
        return std::ranges::find(shapes, shape, [](const auto& entry) { return entry.first; })->second;
    };
    // With no new gem anywhere, the number unlocked decides: two for coeur, one for brillant, and
    // none for the ten others, which tie.
    Vorlin::VorlinDB::UnlockGems({gemsOf("coeur")[0]->key, gemsOf("coeur")[1]->key, gemsOf("brillant")[0]->key});
    OpenCollection();

    // In English a Baguette is a rectangle, and a Drop comes before an Emerald.
    EXPECT_THAT(ShapeOrder(), ElementsAre("coeur", "brillant", "assher", "carre", "coussin", "emeraude", "goutte",
                                          "navette", "ovale", "poire", "rectangle", "trillion"));
}

TEST_F(MyGemsViewControllerTest, AGemQueuedForALaterLevelShowsLockedUntilTheVisitThatTakesIt) {
    const auto gems = ShapeGems(0);
    Win(std::vector(gems.begin(), gems.begin() + 12));
    OpenCollection();
    const auto row = Leading(Row(ShapeName(0)), 12);
    // One visit takes ten of the twelve wins; the two left over still look locked.
    EXPECT_EQ(std::ranges::count_if(row, [](const auto& item) { return item.front() == '+'; }), 10);
    EXPECT_EQ(std::ranges::count_if(row, [](const auto& item) { return item.front() == '-'; }), 2);

    // Sections count from 0, so the number of shapes is the index of the section after the last
    // shape, where the total is shown.
    List().AnimateTo({static_cast<int>(Gems::PackExtensions::PerShape(Gems::PACK::vorlin).size()), 0},
                     UI::UICollectionView::TargetPosition::Front, 0);
    Step();
    EXPECT_TRUE(FindLabel("10 / 366"));

    OpenCollection();
    // The second visit takes the two that were left, at indices 10 and 11, and they now lead the
    // ten of the first visit.
    EXPECT_EQ(Leading(Row(ShapeName(0)), 2), (std::vector<std::string>{"+" + gems[10], "+" + gems[11]}));
}

TEST_F(MyGemsViewControllerTest, ValidatingALockedGemsPopupOpensThePicturesThatUseIt) {
    Win(MainGems(0, 1));
    OpenCollection();
    const auto& row = Row(ShapeName(0));
    Vorlin::MyGemsPelmCollectionViewCell* locked = nullptr;
    for (auto* cell : row.Owner().FindAllInChildren<Vorlin::MyGemsPelmCollectionViewCell>()) {
        // Keeps the leftmost locked cell by comparing positions, so the choice does not depend on
        // the order in which the search returns the cells.
        if (!cell->Data()->isUnlocked && (!locked || CenterOf(*cell).x < CenterOf(*locked).x)) locked = cell;
    }
    const std::string gem = Required(locked).Data()->gemInfos->key;
    Tap(*locked);
    Settle();
    TapPopupButton();

    auto& grid = WaitForScreen<Vorlin::CategoryGridViewController>();
    EXPECT_EQ(grid.Mode(), Vorlin::CategoryGridViewController::MODE::BYNUMBERS);
    EXPECT_EQ(grid.NumberOfItemsInSection(Get<Vorlin::CategoryGridCollectionView>(), 0),
              static_cast<int>(Vorlin::VorlinDB::GetGemByNumbers(gem).size()));
}

TEST_F(MyGemsViewControllerTest, ARowKeepsItsPlaceAcrossTheListUntilAVisitBringsNewGems) {
    Win(MainGems(0, 3));
    OpenCollection();
    const std::string shape = ShapeName(0);
    const Vec2 row = CenterOf(Row(shape));
    // Moves the finger 300 points to the left, which scrolls the row on from its start.
    Drag(row + Vec2{150, 0}, row - Vec2{150, 0});
    const float scrolled = Row(shape).GetScrollPos();
    EXPECT_GT(scrolled, 0.05f);

    // Far down the list the row's cell serves other shapes, and back at the top it is where it was left.
    const Vec2 middle = CenterOf(List());
    // Four upward drags of 600 points each carry the first shape out of view.
    for (int drag = 0; drag < 4; ++drag) Drag(middle - Vec2{0, 300}, middle + Vec2{0, 300});
    EXPECT_THAT(Categories(), ::testing::Not(::testing::Contains(shape)));
    // A tap on the selected tab brings the list back to its top.
    Tap(Tab(Vorlin::VorlinTabBarViewController::kGemsTab));
    Advance(0.6f);
    EXPECT_EQ(Categories().front(), shape);
    EXPECT_NEAR(Row(shape).GetScrollPos(), scrolled, 0.01f);

    Win(MainGems(3, 4));
    // It is this new visit after a win that sends the row back to its start; returning to the top
    // of the list did not.
    OpenCollection();
    EXPECT_EQ(Row(shape).GetScrollPos(), 0);
}

/// In kilobytes; the most that the process has held.
long PeakResidentMemory() {
    // Linux reports the peak in a line such as "VmHWM:   123456 kB". Cutting 6 characters removes
    // the name, and stol skips the blanks and stops before the unit, giving 123456. Where the file
    // or the line is missing, the result is 0.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
    }
    return 0;
}

TEST_F(MyGemsViewControllerTest, ScrollingThroughEveryGemUnlockedKeepsTheMemoryLow) {
    Vorlin::VorlinDB::UnlockGems(MainGems(0, 366));
    OpenCollection();
    const auto shapes = Gems::PackExtensions::PerShape(Gems::PACK::vorlin);
    for (int section = 0; section < static_cast<int>(shapes.size()); ++section) {
        List().AnimateTo({section, 0}, UI::UICollectionView::TargetPosition::Front, 0);
        Step();
        auto& row = Required(dynamic_cast<MyGemsCategoryCollectionViewCell*>(List().VisibleCellAt({section, 1})));
        const int gems = row.Collection().NumberOfItemsInSection(row.Collection(), 0);
        for (int item = 0; item < gems; item += 2) {
            // The jump has no animation, so each stop needs a frame of its own for its cells to be
            // filled.
            row.FocusOnItemAt({0, item}, 0);
            Step();
        }
        Screenshot();
    }
#ifdef __SANITIZE_ADDRESS__
    // The walk above still runs under the sanitizer; only the limit is left out.
    GTEST_SKIP() << "The address sanitizer's shadow and quarantine would count too";
#endif
    // This is 409600, in the unit that PeakResidentMemory returns. The peak belongs to the whole
    // process, so tests run earlier in the same process count too.
    constexpr long kMostKilobytes = 400 * 1024;
    EXPECT_LT(PeakResidentMemory(), kMostKilobytes);
}

}  // namespace
}  // namespace Pelmar::Testing
