/*
 * Tests a scrolling list that shows many items through few cells. NumberList is its own data
 * source and delegate and logs which items it was asked to fill and told about, while each cell
 * remembers the path it was last filled with. A test sets the counts and sizes through Fill, which
 * reloads, then scrolls by touch, wheel or AnimateTo, and compares the logs, the content position
 * and the items found at a point.
 */
#include <functional>
#include <memory>
#include <vector>

#include "support/CanvasTest.hpp"
#include "ui/collection/UICollectionView.hpp"

namespace Pelmar::UI {

// GoogleTest finds this through the namespace of its argument, so it has to stand outside the
// unnamed namespace.
void PrintTo(IndexPath path, std::ostream* stream) {
    *stream << '(' << path.ToString() << ')';
}

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class NumberCell final : public UICollectionViewCell {
public:
    static NumberCell& Build() { return BuildCell<NumberCell>(); }

    // Set at each fill, because a reused cell goes on to show another item.
    IndexPath shown;
};

/// Its own data source and delegate; it notes what it is asked and told.
class NumberList final : public UICollectionView, public IUICollectionViewDataSource, public IUICollectionViewDelegate {
public:
    static NumberList& Build() {
        return BuildList<NumberList>(Frame::At(Anchor::kCenter, {300, 300}), Nesting::InsideAnotherList);
    }

    void Init() override {
        UICollectionView::Init();
        // The base must be initialised first. The layout, the data source and the cell class all
        // have to be in place before the first reload, which uses them to fill cells.
        collectionViewLayout = std::make_unique<UICollectionViewFlowLayout>(*this);
        dataSource = this;
        eventDelegate = this;
        RegisterCellType<NumberCell>();
    }

    int NumberOfSections(UICollectionView&) override { return static_cast<int>(counts.size()); }
    int NumberOfItemsInSection(UICollectionView&, int section) override { return counts[section]; }
    Vec2 ItemSizeFor(UICollectionView&, IndexPath) override { return itemSize; }
    UICollectionViewCell& CellForItemAt(UICollectionView&, IndexPath path) override {
        // Logged before the hook runs, so the fills of a reload started by the hook come later in
        // the list. The hook in turn runs before this call takes a cell.
        filled.push_back(path.item);
        if (beforeFill) beforeFill(path);
        auto& cell = DequeueCell<NumberCell>(path);
        cell.shown = path;
        return cell;
    }

    void DidSelectItemAt(UICollectionView&, IndexPath path) override { selected.push_back(path.item); }
    void DidScrollOverItemAt(UICollectionView&, IndexPath path) override { centered.push_back(path.item); }
    void DidEndSnapAt(UICollectionView&, IndexPath path) override { snapped.push_back(path.item); }

    // One entry for each section, holding its number of items.
    std::vector<int> counts;
    Vec2 itemSize{0, 0};
    std::function<void(IndexPath)> beforeFill;
    std::vector<int> filled, selected, centered, snapped;
};

/// A list 300 points a side in the middle of the screen.
class CollectionViewTest : public Testing::CanvasTest {
protected:
    using enum UICollectionView::TargetPosition;
    using Mode = UICollectionView::Mode;

    static NumberList& MakeList() {
        // The nested-list test calls this a second time, so registering the same templates again
        // has to be allowed.
        Engine::Assets::RegisterTemplates<NumberList, NumberCell>();
        return UIFactory::Create<NumberList>();
    }

    CollectionViewTest() { list.GetTransform().SetParent(&screen.GetTransform()); }

    void Fill(ScrollDirection direction, std::vector<int> counts, Vec2 itemSize) {
        // Direction, counts and size must be set before Reload, which lays the list out from them.
        layout.SetScrollDirection(direction);
        list.counts = std::move(counts);
        list.itemSize = itemSize;
        list.Reload();
    }
    // Three rows of 100 fill the view exactly.
    void FillRows(int count) { Fill(ScrollDirection::Vertical, {count}, {300, 100}); }
    void FillColumns(int count, float width = 100) { Fill(ScrollDirection::Horizontal, {count}, {width, 300}); }

    // Scrolling down makes y grow, and scrolling right makes x negative.
    Vec2 Position() const { return list.ContentLayoutRect().AnchoredPosition(); }

    /// The items of the cells that the player sees at a point.
    std::vector<int> ItemsSeenAt(Vec2 point) const {
        std::vector<int> items;
        for (const NumberCell* cell : list.Owner().FindAllInChildren<NumberCell>()) {
            if (cell->GetLayoutRect().WorldBounds().Contains(point)) items.push_back(cell->shown.item);
        }
        return items;
    }

    // Declared before layout, which refers to the object this list owns. Giving the list another
    // layout would leave that reference dangling.
    NumberList& list = MakeList();
    UICollectionViewFlowLayout& layout = *list.collectionViewLayout;
};

TEST(IndexPathTest, HashesAndPrints) {
    // The section is multiplied by 65536 and the item added: 3 * 65536 + 4 = 196612. The undefined
    // path hashes as -1 for both, -65536 - 1.
    EXPECT_EQ((IndexPath{3, 4}).GetHashCode(), 196612);
    EXPECT_EQ(IndexPath::Undefined().GetHashCode(), -65537);
    EXPECT_EQ((IndexPath{2, 5}).ToString(), "2 5");
}

TEST_F(CollectionViewTest, ItemsFlowInLinesStraightThroughTheSections) {
    const auto positions = [this] {
        std::vector<Vec2> all;
        for (const FlowLayoutAttribute& attribute : layout.LayoutAttributes()) all.push_back(attribute.position);
        return all;
    };
    layout.padding = {.left = 10, .right = 10, .top = 5, .bottom = 5};
    layout.interitemSpacing = 10;
    layout.lineSpacing = 20;
    Fill(ScrollDirection::Vertical, {1, 2}, {90, 100});
    // Padding leaves 280 points. Two items and a gap take 190, a third would need 290 and wraps to
    // y = -(5 + 100 + 20). The first two share a line although they belong to different sections.
    // The height is 5 + 100 + 20 + 100 + 5 = 230.
    EXPECT_THAT(positions(), ElementsAre(Vec2(10, -5), Vec2(110, -5), Vec2(10, -125)));
    EXPECT_EQ(list.ContentLayoutRect().Size(), Vec2(300, 230));

    Fill(ScrollDirection::Horizontal, {3}, {90, 140});
    // In a column the second item starts at 5 + 140 + 10 = 155. The third does not fit into 300,
    // so it opens a column at x = 10 + 90 + 20 = 120.
    EXPECT_THAT(positions(), ElementsAre(Vec2(10, -5), Vec2(10, -155), Vec2(120, -5)));
    EXPECT_EQ(list.ContentLayoutRect().Size(), Vec2(220, 300));

    Fill(ScrollDirection::Vertical, {1}, {290, 100});
    // The first line stays empty and has no height, but its spacing of 20 still counts: 5 + 20 =
    // 25.
    EXPECT_THAT(positions(), ElementsAre(Vec2(10, -25))) << "an item too wide for any line opens a new one";
}

TEST_F(CollectionViewTest, ItemsSizedToShareALineDoNotWrapOverARoundingError) {
    for (int columns = 2; columns < 20; ++columns) {
        // Widths such as 300 / 7 are rounded, so their sum can come out slightly above 300. The
        // content must still be a single line, 100 high.
        Fill(ScrollDirection::Vertical, {columns}, {300.f / columns, 100});
        EXPECT_EQ(layout.CollectionViewContentSize().y, 100) << columns;
    }
}

TEST_F(CollectionViewTest, TenThousandItemsShareTwoScreenfulsOfCells) {
    FillRows(10'000);
    EXPECT_THAT(list.filled, ElementsAre(0, 1, 2));
    for (const int item : {9'000, 40, 5'000, 20}) {
        list.AnimateTo({0, item}, Center, 1);
        Advance(1.1f);
        EXPECT_THAT(ItemsSeenAt({0, 0}), ElementsAre(item));
        // The centred row covers -50 to 50, so -140 lies in the next one.
        EXPECT_THAT(ItemsSeenAt({0, -140}), ElementsAre(item + 1));
        EXPECT_EQ(list.centered.back(), item);
        // Leaves the list between rows, so the next jump does not start from an aligned position.
        Fling({0, 0}, {0, 140});
        Advance(1);
    }
    // Up to four rows overlap the view. On the way up those coming in ask for cells before those going out leave
    // theirs.
    EXPECT_EQ(list.Content().Children().size(), 8u);
}

TEST_F(CollectionViewTest, AnItemComingIntoViewBeforeAnotherLeavesGetsANewCellAndThenEachKeepsItsOwn) {
    FillRows(20);
    const auto cells = [this] { return list.Content().Children().size(); };
    // Down a row: item 0 leaves before item 3 comes, which takes its cell.
    list.AnimateTo({0, 1}, Front, 0);
    const UICollectionViewCell* third = list.VisibleCellAt({0, 3});
    EXPECT_EQ(cells(), 3u);

    // Back up: item 0 comes before item 3 leaves.
    list.AnimateTo({0, 0}, Front, 0);
    EXPECT_NE(list.VisibleCellAt({0, 0}), third);
    // Item 3 is out of view again, but its cell still answers for it as long as no other item has
    // taken it.
    EXPECT_EQ(list.VisibleCellAt({0, 3}), third);
    EXPECT_EQ(cells(), 4u);
    // Items 1 and 2 stayed in view throughout and are not filled again.
    EXPECT_THAT(list.filled, ElementsAre(0, 1, 2, 3, 0));

    for (int turn = 0; turn < 3; ++turn) {
        list.AnimateTo({0, 1}, Front, 0);
        list.AnimateTo({0, 0}, Front, 0);
    }
    // Going back and forth must not add cells, since both end items now have their own.
    EXPECT_EQ(cells(), 4u);
    EXPECT_EQ(list.VisibleCellAt({0, 3}), third);
    EXPECT_THAT(ItemsSeenAt({0, 100}), ElementsAre(0));
}

TEST_F(CollectionViewTest, AReloadRefillsWhatIsInViewAndHidesWhatHasGone) {
    FillRows(5);
    list.ReloadAt({0, 1});
    list.ReloadAt({0, 4});
    list.Reload();
    // After the first 0, 1, 2, reloading item 1 fills it again, item 4 is out of view and is
    // skipped, and the full reload repeats all three. The item in the middle is reported once for
    // each full load and not for a single item.
    EXPECT_THAT(list.filled, ElementsAre(0, 1, 2, 1, 0, 1, 2));
    EXPECT_THAT(list.centered, ElementsAre(1, 1));

    Fill(ScrollDirection::Vertical, {1}, {300, 50});
    // The one remaining row covers only the top 50 points, so the middle of the view is empty.
    EXPECT_THAT(ItemsSeenAt({0, 0}), IsEmpty());
    EXPECT_EQ(list.VisibleCellAt({0, 2})->GetLayoutRect().Height(), 50);
}

TEST_F(CollectionViewTest, APositionSetWhileHiddenHasItsCellsOnceShown) {
    FillColumns(20);
    list.Owner().SetActive(false);
    list.ScrollRect().SetHorizontalNormalizedPosition(1);
    list.Owner().SetActive(true);
    Step();
    // Position 1 is the far end, where items 17 to 19 are in view and the last is centred at x =
    // 100.
    EXPECT_THAT(ItemsSeenAt({100, 0}), ElementsAre(19));
}

TEST_F(CollectionViewTest, TheDataSourceMayReloadWhileItFillsACell) {
    list.beforeFill = [this](IndexPath path) {
        // The inner reload leaves one item, so the hook does not trigger itself again. The outer
        // fill of 500 rows must not go on and add cells for rows that no longer exist.
        if (path.item == 1) FillRows(1);
    };
    FillRows(500);
    EXPECT_THAT(ItemsSeenAt({0, 100}), ElementsAre(0));
    EXPECT_EQ(list.Owner().FindAllInChildren<NumberCell>().size(), 1u);
}

TEST_F(CollectionViewTest, OnlyACleanTapOfTheFirstFingerSelects) {
    layout.lineSpacing = 20;
    FillRows(20);
    // Rows are 100 high with gaps of 20, so row 0 ends at y = 50 and row 1 begins at 30: this tap
    // lands in the gap. The drag then scrolls, and the second finger is ignored.
    Tap({0, 40});
    Drag({0, -100}, {0, 100});
    TouchDown({0, 0}, 1);
    TouchUp({0, 0}, 1);
    Step();
    EXPECT_THAT(list.selected, IsEmpty());

    // After scrolling about 200 points, row 2 covers roughly 110 to 10.
    Tap({0, 50});
    EXPECT_THAT(list.selected, ElementsAre(2));
}

TEST_F(CollectionViewTest, AnimateToStopsAtTheEndsOfTheContent) {
    layout.padding = {.left = 20, .right = 40};
    FillColumns(10);
    struct Case {
        int item;
        UICollectionView::TargetPosition target;
        float offset;
    };
    // Items align to the view without its padding, 20 to 260. Item 4 covers 420 to 520: Front
    // gives 420 - 20, Center 470 - 140 and End 520 - 260. The content is 1060 wide, so offsets are
    // held between 0 and 760, which stops item 9 short of 900.
    for (const Case& jump : {Case{4, Front, 400}, {4, Center, 330}, {4, End, 260}, {9, Front, 760}, {0, End, 0}}) {
        // With no duration the list has moved by the time the call returns, and there is nothing
        // to wait for.
        EXPECT_FALSE(list.AnimateTo({0, jump.item}, jump.target, 0));
        EXPECT_EQ(Position(), Vec2(-jump.offset, 0));
        EXPECT_TRUE(list.VisibleCellAt({0, jump.item}));
    }
}

TEST_F(CollectionViewTest, ADragEndsOnTheNearestItemOfItsSnapMode) {
    FillColumns(20, 80);
    struct Case {
        Mode mode;
        int item;
        float offset;
    };
    // The drag scrolls about 160 points. The front edge is then at item 2, the middle at 310 is
    // nearest to item 3, centred at 280, and the end at 460 is nearest to item 5, which ends at
    // 480.
    for (const Case& snap :
         {Case{Mode::SnappingFront, 2, 160}, {Mode::SnappingCenter, 3, 130}, {Mode::SnappingEnd, 5, 180}}) {
        list.AnimateTo({}, Front, 0);
        list.SetSnapMode(snap.mode);
        list.snapped.clear();
        Drag({80, 0}, {-80, 0});
        Advance(0.6f);
        EXPECT_THAT(list.snapped, ElementsAre(snap.item));
        EXPECT_FLOAT_EQ(Position().x, -snap.offset);
    }
}

TEST_F(CollectionViewTest, AThrowSnapsFurtherOnUnlessANewDragCatchesIt) {
    FillRows(50);
    list.SetSnapMode(Mode::SnappingFront);
    Fling({0, -50}, {0, 50});
    Advance(0.6f);
    // The finger covers 100 points, one row, so passing item 3 shows that the throw carried on.
    EXPECT_THAT(list.snapped, ElementsAre(testing::Gt(3)));

    list.snapped.clear();
    Fling({0, -50}, {0, 50});
    // The finger stays down for the whole second, so no snap may be reported.
    TouchDown({0, 0});
    TouchMove({0, 20});
    Advance(1);
    EXPECT_THAT(list.snapped, IsEmpty());
}

TEST_F(CollectionViewTest, PagingTurnsOnePageForAThrowOrANotchAndStopsAtTheLast) {
    FillColumns(3, 300);
    list.SetSnapMode(Mode::Paging);
    // A slow drag over a third of a page falls back to page 0. The same distance in 0.05 seconds
    // turns a page.
    Drag({50, 0}, {-50, 0});
    Advance(0.6f);
    for (int page = 0; page < 3; ++page) {
        Fling({50, 0}, {-50, 0}, 0.05f);
        Advance(0.6f);
    }
    Engine::Input::Current().FeedModifiers({.shift = true});
    TurnWheel({0, 0}, 1);
    Advance(1.2f);
    // The third throw is already on the last page and reports 2 again, and the wheel notch goes
    // back to 1.
    EXPECT_THAT(list.snapped, ElementsAre(0, 1, 2, 2, 1));
    EXPECT_EQ(Position(), Vec2(-300, 0));
}

TEST_F(CollectionViewTest, AnEmptyListWarnsAndDoesNotSnap) {
    FillRows(0);
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("0 section and 0 item")));
    for (const Mode mode : {Mode::Paging, Mode::SnappingCenter}) {
        list.SetSnapMode(mode);
        Drag({0, 0}, {0, 100});
        TurnWheel({0, 0}, 1);
        Advance(1);
    }
    EXPECT_THAT(list.snapped, IsEmpty());
}

TEST_F(CollectionViewTest, AListInsideAnotherHandsItTheDragsAlongItsAxis) {
    FillRows(20);
    NumberList& strip = MakeList();
    // The strip lies in the middle of the outer list and scrolls sideways, so a vertical drag that
    // starts on it has to move the outer list.
    strip.collectionViewLayout->SetScrollDirection(ScrollDirection::Horizontal);
    list.AddSubView(strip);
    Drag({0, -50}, {0, 50});
    EXPECT_GT(Position().y, 80);
    EXPECT_EQ(strip.ContentLayoutRect().AnchoredPosition(), Vec2(0, 0));
}

TEST_F(CollectionViewTest, ACellClassMustBeRegistered) {
    // Only NumberCell is registered, and that does not cover its base class.
    EXPECT_THAT([this] { list.DequeueCell<UICollectionViewCell>({}); },
                testing::ThrowsMessage<std::logic_error>("Cell UICollectionViewCell is not registered"));
}

}  // namespace
}  // namespace Pelmar::UI
