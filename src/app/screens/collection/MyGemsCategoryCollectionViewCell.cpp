/*
 * Wraps one shape's gem list in a cell and passes size, data, delegate and scrolling on to it.
 * Init creates the inner list, so the methods that touch it have to come after. The index paths
 * taken here are those of the inner list, not of the list that holds this cell.
 */
#include "app/screens/collection/MyGemsCategoryCollectionViewCell.hpp"

#include <utility>

#include "app/data/gemdex/GemShapeListData.hpp"
#include "app/screens/collection/MyGemsGemCollectionView.hpp"
#include "core/device/DeviceUtility.hpp"
#include "engine/interface/canvas/RectMask.hpp"
#include "ui/layout/LayoutExtensions.hpp"

namespace Pelmar::Vorlin {
namespace {

/// Off the right edge, as a share of the screen's width.
constexpr float kBeyondRightEdge = 1.2f;

}  // namespace

MyGemsCategoryCollectionViewCell& MyGemsCategoryCollectionViewCell::Build() {
    return BuildCell<MyGemsCategoryCollectionViewCell>();
}

void MyGemsCategoryCollectionViewCell::Init() {
    UICollectionViewCell::Init();
    collection_ = &UI::UIFactory::Create<MyGemsGemCollectionView>();
    AddSubView(*collection_);
}

void MyGemsCategoryCollectionViewCell::SetSize(Vec2 size) {
    UICollectionViewCell::SetSize(size);
    Extensions::SetSize(collection_, size);
}

void MyGemsCategoryCollectionViewCell::SetData(const GemShapeListData& gemDatas) {
    category_ = gemDatas.Shape();
    collection_->SetGemItemDatas(gemDatas.GemItemDatas());
}

void MyGemsCategoryCollectionViewCell::SetDelegate(Handle<UI::IUICollectionViewDelegate> viewDelegate) {
    collection_->eventDelegate = viewDelegate;
}

float MyGemsCategoryCollectionViewCell::GetScrollPos() const {
    // Clamped, since a row pulled past its end can report a position outside 0 to 1.
    return Clamp01(collection_->ScrollRect().HorizontalNormalizedPosition());
}

void MyGemsCategoryCollectionViewCell::SetScrollPos(float pos) {
    // Stopped first, or the speed left from a swipe would carry the row off its new position.
    collection_->ScrollRect().StopMovement();
    collection_->ScrollRect().SetHorizontalNormalizedPosition(pos);
}

void MyGemsCategoryCollectionViewCell::FocusOnItemAt(UI::IndexPath indexPath, float duration,
                                                     std::function<void()> callback) {
    collection_->AnimateTo(indexPath, UI::UICollectionView::TargetPosition::Front, duration, std::move(callback));
}

bool MyGemsCategoryCollectionViewCell::TryGetGemWorldPosition(UI::IndexPath indexPath, Vec2& worldPosition) const {
    const UI::UICollectionViewCell* cell = collection_->VisibleCellAt(indexPath);
    const Rect shown = collection_->Mask().WorldRect();
    if (cell && cell->Owner().ActiveInHierarchy()) {
        const Vec2 center = cell->GetLayoutRect().WorldBounds().Center();
        // The centre decides: a gem whose middle lies inside the mask counts as shown even if its
        // edge is cut off.
        if (shown.Contains(center)) {
            worldPosition = center;
            return true;
        }
    }
    // On a screen 400 wide this is the local point x = 480, turned into world space.
    worldPosition = GetTransform().ToWorld({kBeyondRightEdge * static_cast<float>(DeviceUtility::Width()), 0});
    return false;
}

}  // namespace Pelmar::Vorlin
