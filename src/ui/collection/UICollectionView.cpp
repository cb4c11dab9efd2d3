/*
 * Shows the items of a data source in a scrolling list and recycles the cells that scroll out of
 * view. InvalidateLayout has the layout compute the item rectangles, sizes the content and calls
 * UpdateCells, which also runs whenever the scroll value changes. UpdateCells compares the
 * rectangles with the visible part, parks cells that left and asks the data source for those that
 * came in; the data source in turn calls DequeueCell. As it may also reload the list from there,
 * updateCount_ tells an outer pass that a newer one has replaced it.
 */
#include "ui/collection/UICollectionView.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/interface/canvas/RectMask.hpp"
#include "engine/interface/images/RawImage.hpp"
#include "engine/rendering/Camera.hpp"
#include "engine/runtime/Log.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/scrolling/PelmarNestedScrollRect.hpp"

namespace Pelmar::UI {
namespace {

/// A part that the template has forgotten is reported and added, so that the list still works.
template <class Part>
Part& RequireListPart(Engine::SceneObject& list, std::string_view partName) {
    Log::Assert(list.GetComponent<Part>(), "UICollectionView {} cannot work without a component {}", list.Name(),
                partName);
    return list.GetOrAddComponent<Part>();
}

}  // namespace

void UICollectionView::AddListParts(Engine::SceneObject& root, Nesting nesting) {
    root.AddComponent<Engine::RawImage>(Color::Clear());
    root.AddComponent<Engine::RectMask>();
    // A list inside another needs the nested kind, which the outer list links to its own scroll
    // rect in OnSubViewAdded.
    if (nesting == Nesting::InsideAnotherList) {
        root.AddComponent<PelmarNestedScrollRect>();
    } else {
        root.AddComponent<PelmarScrollRect>();
    }
}

void UICollectionView::Init() {
    UIView::Init();
    // The content rect marks a view that is set up, so a repeated call adds no second one.
    if (contentLayoutRect_) return;

    contentLayoutRect_ = &Owner().AddRectChild("content").GetLayoutRect();
    // Anchored at the top-left corner, from which item positions and VisibleRect are counted.
    contentLayoutRect_->Pin({0, 1}, {0, 0}, {0, 0});
    SetScrollRect(RequireListPart<PelmarScrollRect>(Owner(), "ScrollRectFaster"));
    mask_ = &RequireListPart<Engine::RectMask>(Owner(), "RectMask");
    Log::Assert(Owner().GetComponent<Engine::RawImage>(),
                "UICollectionView {} should not work without a component RawImage", Owner().Name());
    ListenToPointers();
}

void UICollectionView::SetLayout() {
    Reload();
    UIView::SetLayout();
}

void UICollectionView::SetScrollRect(PelmarScrollRect& scrollRect) {
    // A scroll rect that has been replaced must no longer drive UpdateCells.
    if (scrollRect_) scrollRect_->OnValueChanged.Unsubscribe(*this);
    scrollRect_ = &scrollRect;
    scrollRect.SetViewport(&GetLayoutRect());
    scrollRect.SetContent(contentLayoutRect_);
    scrollRect.OnValueChanged.Subscribe(*this, [this](Vec2) { UpdateCells(); });
}

void UICollectionView::Reload() {
    // Cells are switched off but stay in their pools, so an item that is still in view gets its
    // own cell back from DequeueCell.
    for (const Engine::Transform* child : std::vector(Content().Children())) child->Owner().SetActive(false);
    visibleCellAttributes_.clear();
    InvalidateLayout();
}

void UICollectionView::ReloadAt(IndexPath indexPath) {
    // The data source refills the same cell, since DequeueCell finds it under its path. Its size
    // and position stay as they are.
    if (dataSource && visibleCellAttributes_.contains(indexPath)) dataSource->CellForItemAt(*this, indexPath);
}

void UICollectionView::InvalidateLayout() {
    if (!Log::Assert(collectionViewLayout != nullptr, "UICollectionView {} has no layout", Owner().Name())) return;
    // Stops an UpdateCells pass that led here through the data source; it must not go on walking
    // attributes that PrepareLayout may rebuild.
    ++updateCount_;
    collectionViewLayout->PrepareLayout();
    scrollRect_->movementType = collectionViewLayout->movementType;
    contentLayoutRect_->SetSize(collectionViewLayout->CollectionViewContentSize());
    if (dataSource) ResizeCells();
    // Forgotten so that UpdateCells reports the centred item again, even if it is the same one.
    currentCenteredIndexPath_ = IndexPath::Undefined();
    UpdateCells();
}

void UICollectionView::GetVisibleCells(std::vector<UICollectionViewCell*>& cells) const {
    cells.clear();
    for (const Pool& pool : registeredCellTypes_) {
        for (const auto& [path, cell] : pool.cells) {
            if (cell) cells.push_back(cell.Get());
        }
    }
}

UICollectionViewCell* UICollectionView::VisibleCellAt(IndexPath indexPath) const {
    for (const Pool& pool : registeredCellTypes_) {
        if (const auto found = pool.cells.find(indexPath); found != pool.cells.end()) return found->second.Get();
    }
    return nullptr;
}

std::optional<IndexPath> UICollectionView::GetIndexPathAt(Vec2 position, const Engine::Camera& camera) const {
    const Vec2 local = contentLayoutRect_->ToLocal(camera.ScreenToWorld(position));
    for (const auto& [path, attribute] : visibleCellAttributes_) {
        // The local point has y upwards and the rectangles have it downwards: (10, -120) is looked
        // up as (10, 120).
        if (attribute.rect.Contains({local.x, -local.y})) return path;
    }
    return std::nullopt;
}

void UICollectionView::UpdateCells() {
    if (!collectionViewLayout || !dataSource) return;
    const Rect visibleRect = VisibleRect();
    // One pass in layout order. An item that comes into view before another one leaves it gets a new cell, so a list
    // holds up to about two screenfuls of cells.
    const unsigned update = ++updateCount_;
    for (const FlowLayoutAttribute& attribute : collectionViewLayout->LayoutAttributes()) {
        const bool overlapping = UICollectionViewFlowLayout::IsAttributeInRect(attribute, visibleRect);
        const bool shown = visibleCellAttributes_.contains(attribute.indexPath);
        if (overlapping && !shown) {
            // False means that a nested update has already done the work with newer attributes.
            if (!ShowCell(attribute, update)) return;
        } else if (shown && !overlapping) {
            // The cell is only parked: it stays in its pool under this path until another item
            // takes it or this one comes back.
            reusableIndexPath_.insert(attribute.indexPath);
            visibleCellAttributes_.erase(attribute.indexPath);
        }
    }

    const auto middle = collectionViewLayout->LayoutAttributeMostCenteredInRect(visibleRect);
    // The exchange stores the new middle item and yields the old one, so the delegate hears of
    // changes only. An empty list has no middle and reports nothing.
    if (!middle || std::exchange(currentCenteredIndexPath_, middle->indexPath) == middle->indexPath) return;
    if (eventDelegate) eventDelegate->DidScrollOverItemAt(*this, middle->indexPath);
}

void UICollectionView::OnSubViewAdded(UIView& child) {
    for (const UICollectionView* list : child.Owner().FindAllInChildren<UICollectionView>()) {
        auto* nested = list->Owner().GetComponent<PelmarNestedScrollRect>();
        if (Log::Assert(nested, "UICollectionView {} lies in a list, and needs a nested scroll rect",
                        list->Owner().Name())) {
            nested->SetParentScroll(scrollRect_);
        }
    }
}

void UICollectionView::RegisterCellType(const Engine::TypeName& type, MakeCell make) {
    // Pools are told apart by the address of the type name, so registering and dequeuing must pass
    // the same object, and it must outlive the view.
    const auto pool = std::ranges::find(registeredCellTypes_, &type, &Pool::type);
    if (pool == registeredCellTypes_.end()) {
        registeredCellTypes_.push_back({&type, make, {}});
    } else {
        pool->cells.clear();
    }
}

UICollectionViewCell& UICollectionView::DequeueCell(const Engine::TypeName& type, IndexPath indexPath) {
    const auto pool = std::ranges::find(registeredCellTypes_, &type, &Pool::type);
    if (pool == registeredCellTypes_.end()) throw std::logic_error("Cell " + type.shortName + " is not registered");

    // Destroyed cells go first, so that neither lookup below can come upon an empty handle.
    std::erase_if(pool->cells, [](const auto& entry) { return !entry.second; });
    const auto own = pool->cells.find(indexPath);
    // An item's own cell comes first, then a parked one of the same type, and a new one only when
    // both fail.
    UICollectionViewCell* cell = own != pool->cells.end() ? own->second.Get() : ReuseCell(*pool, indexPath);
    if (!cell) return CreateCell(*pool, indexPath);
    cell->Activate();
    return *cell;
}

UICollectionViewCell* UICollectionView::ReuseCell(Pool& pool, IndexPath indexPath) {
    // Parked paths of all cell types share one set, so the pool is asked which of them it holds.
    const auto parked =
        std::ranges::find_if(reusableIndexPath_, [&](IndexPath path) { return pool.cells.contains(path); });
    if (parked == reusableIndexPath_.end()) return nullptr;

    // Moves the map entry to its new key: a cell parked at (0, 2) and taken for (0, 9) is found
    // under (0, 9) only. The insertion cannot collide, because DequeueCell has already looked for
    // that path in vain.
    auto entry = pool.cells.extract(*parked);
    reusableIndexPath_.erase(parked);
    entry.key() = indexPath;
    return pool.cells.insert(std::move(entry)).position->second.Get();
}

UICollectionViewCell& UICollectionView::CreateCell(Pool& pool, IndexPath indexPath) {
    UICollectionViewCell& cell = pool.make();
    pool.cells.emplace(indexPath, &cell);
    AddSubView(cell);
    cell.GetTransform().SetParent(contentLayoutRect_);
    Log::Assert(Extensions::IsValidCellAnchor(cell), "{} is not anchored at its top-left corner", pool.type->shortName);
    // Needs a data source, so cells cannot be dequeued before one is set.
    cell.SetSizeAndLayout(dataSource->ItemSizeFor(*this, indexPath));
    return cell;
}

void UICollectionView::ResizeCells() {
    for (const Pool& pool : registeredCellTypes_) {
        // A copy: a cell's layout may lead to a reload.
        for (const auto& [path, cell] : std::map(pool.cells)) {
            if (cell) cell->SetSizeAndLayout(dataSource->ItemSizeFor(*this, path));
        }
    }
}

Rect UICollectionView::VisibleRect() const {
    const Vec2 position = contentLayoutRect_->AnchoredPosition();
    // Scrolling down moves the content up. At y = 300 a view 480 high shows layout rows 300 to
    // 780.
    return {-position.x, position.y, GetLayoutRect().Width(), GetLayoutRect().Height()};
}

bool UICollectionView::ShowCell(const FlowLayoutAttribute& attribute, unsigned update) {
    // Copied, since a reload inside CellForItemAt may rebuild the list that the attribute refers
    // to.
    const IndexPath path = attribute.indexPath;
    // Entered before the data source is asked, so a nested update sees the item as shown and does
    // not ask for it again.
    visibleCellAttributes_.emplace(path, attribute);
    reusableIndexPath_.erase(path);
    Log::Protect([&] {
        UICollectionViewCell& cell = dataSource->CellForItemAt(*this, path);
        // Looked up again: the data source may have reloaded, and the item may have moved or gone.
        const auto shown = visibleCellAttributes_.find(path);
        if (shown == visibleCellAttributes_.end()) return cell.Deactivate();
        cell.GetLayoutRect().SetAnchoredPosition(shown->second.position);
    });
    // If a pass numbered 7 triggers a reload, InvalidateLayout counts 8 and its UpdateCells at
    // least 9, so the outer pass gets false and ends.
    return update == updateCount_;
}

}  // namespace Pelmar::UI
