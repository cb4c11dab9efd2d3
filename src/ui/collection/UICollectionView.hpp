#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/runtime/TypeName.hpp"
#include "engine/tweens/Tween.hpp"
#include "ui/collection/IUICollectionViewDataSource.hpp"
#include "ui/collection/IUICollectionViewDelegate.hpp"
#include "ui/collection/UICollectionViewCell.hpp"
#include "ui/collection/UICollectionViewFlowLayout.hpp"
#include "ui/views/UIFactory.hpp"

namespace Pelmar::Engine {
class RectMask;
}

namespace Pelmar::UI {

/// A scrolling list or grid. Only the items in view have cells, and a cell that has left the view serves a later item
/// of its class. A derived class starts its template with `BuildList`, and sets itself up in `Init`:
///
///     UICollectionView::Init();
///     collectionViewLayout = std::make_unique<UICollectionViewFlowLayout>(*this);
///     collectionViewLayout->SetScrollDirection(ScrollDirection::Vertical);
///     RegisterCellType<RowCell>();
class UICollectionView : public UIView {
public:
    enum class Mode { None, SnappingCenter, Paging, SnappingFront, SnappingEnd };
    enum class TargetPosition { Front, Center, End };

    Handle<IUICollectionViewDataSource> dataSource;
    Handle<IUICollectionViewDelegate> eventDelegate;
    std::unique_ptr<UICollectionViewFlowLayout> collectionViewLayout;

    void Init() override;
    /// Reloads, then lays out the child views.
    void SetLayout() override;

    // These exist from `Init` on.
    PelmarScrollRect& ScrollRect() const { return *scrollRect_; }
    void SetScrollRect(PelmarScrollRect& scrollRect);
    Engine::RectMask& Mask() const { return *mask_; }
    Engine::Transform& Content() const { return *contentLayoutRect_; }
    Engine::LayoutRect& ContentLayoutRect() const { return *contentLayoutRect_; }

    /// What happens after a drag or a turn of the wheel.
    Mode SnapMode() const { return snapMode_; }
    void SetSnapMode(Mode mode) { snapMode_ = mode; }

    /// Lays the items out afresh and has every cell in view filled again. The data source and the delegate may call it.
    void Reload();
    /// Has the item's cell filled again, if it is in view.
    void ReloadAt(IndexPath indexPath);
    /// Lays the items out afresh and resizes all cells, but leaves those in view as they are filled and placed.
    void InvalidateLayout();

    /// `Cell` needs a registered template. Registering a class again forgets its cells.
    template <class Cell>
    void RegisterCellType() {
        RegisterCellType(Engine::NameOf<Cell>(), []() -> UICollectionViewCell& { return UIFactory::Create<Cell>(); });
    }
    /// The cell that last served the item, or else one that is out of view, or else a new one. A reused cell keeps its
    /// size until the next layout. Throws for a class that is not registered.
    template <class Cell>
    Cell& DequeueCell(IndexPath indexPath) {
        return static_cast<Cell&>(DequeueCell(Engine::NameOf<Cell>(), indexPath));
    }

    /// Replaces the list's contents with all cells there are, in view or not.
    void GetVisibleCells(std::vector<UICollectionViewCell*>& cells) const;
    /// The cell that serves or last served the item, in view or not; or none.
    UICollectionViewCell* VisibleCellAt(IndexPath indexPath) const;
    /// The item in view at a screen point.
    std::optional<IndexPath> GetIndexPathAt(Vec2 position, const Engine::Camera& camera) const;

    /// Scrolls until the item stands at the front, the middle or the end of the view, as far as the content allows.
    /// Without a duration it moves at once, gives no tween and does not call back. A drag stops the tween.
    Tween AnimateTo(IndexPath indexPath, TargetPosition target, float duration, std::function<void()> callback = {});

protected:
    UICollectionView() = default;

    enum class Nesting { Outermost, InsideAnotherList };

    /// Starts the template of a list class: a clear background that takes the touches, a mask and a scroll rect.
    template <class List>
    static List& BuildList(const Frame& frame = Frame::Fill(), Nesting nesting = Nesting::Outermost) {
        List& list = BuildRoot<List>(frame);
        AddListParts(list.Owner(), nesting);
        return list;
    }

    /// Gives cells to the items that have come into view, and reports the middle one.
    void UpdateCells();
    /// Links the lists inside the child to this one's scroll rect.
    void OnSubViewAdded(UIView& child) override;

private:
    using MakeCell = UICollectionViewCell& (*)();

    /// The cells of one class, each under the path that it serves or last served.
    struct Pool {
        const Engine::TypeName* type;
        MakeCell make;
        std::map<IndexPath, Handle<UICollectionViewCell>> cells;
    };

    static void AddListParts(Engine::SceneObject& root, Nesting nesting);
    void ListenToPointers();

    void RegisterCellType(const Engine::TypeName& type, MakeCell make);
    UICollectionViewCell& DequeueCell(const Engine::TypeName& type, IndexPath indexPath);
    UICollectionViewCell* ReuseCell(Pool& pool, IndexPath indexPath);
    UICollectionViewCell& CreateCell(Pool& pool, IndexPath indexPath);
    void ResizeCells();
    Rect VisibleRect() const;
    /// Has the data source fill a cell for the item, and places it. False when the data source has started another
    /// update meanwhile, which has then done the work.
    bool ShowCell(const FlowLayoutAttribute& attribute, unsigned update);

    void OnBeginDrag(const Engine::PointerEvent& event);
    void OnEndDrag(const Engine::PointerEvent& event);
    void OnClick(const Engine::PointerEvent& event);
    void OnWheel(const Engine::PointerEvent& event);

    // Along the main axis, from the content's start towards its end.
    float ScrollOffset() const;
    float ThrowSpeed() const;
    float ViewLength() const;

    void TrySnapCenterItem();
    void Paged();
    void SnapOnwardsFrom(float startOffset);
    void SnapTo(IndexPath indexPath);

    PelmarScrollRect* scrollRect_ = nullptr;
    Engine::RectMask* mask_ = nullptr;
    Engine::LayoutRect* contentLayoutRect_ = nullptr;
    Mode snapMode_ = Mode::None;

    std::vector<Pool> registeredCellTypes_;
    std::map<IndexPath, FlowLayoutAttribute> visibleCellAttributes_;
    /// The paths whose cells have left the view. Those cells stay active and in place until they are reused.
    std::set<IndexPath> reusableIndexPath_;
    IndexPath currentCenteredIndexPath_ = IndexPath::Undefined();
    unsigned updateCount_ = 0;

    std::optional<float> wheelStartOffset_;
};

}  // namespace Pelmar::UI
