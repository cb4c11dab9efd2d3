// The side of UICollectionView that answers the pointer and scrolls to items.

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/device/DeviceUtility.hpp"
#include "engine/interface/layout/LayoutRebuilder.hpp"
#include "engine/interface/pointer/EventTrigger.hpp"
#include "engine/rendering/Camera.hpp"
#include "engine/tweens/Tweens.hpp"
#include "ui/buttons/PointerEventExtension.hpp"
#include "ui/collection/UICollectionView.hpp"

namespace Pelmar::UI {
namespace {

using Mode = UICollectionView::Mode;
using TargetPosition = UICollectionView::TargetPosition;

constexpr float kSnapSeconds = 0.5f;
/// A throw at speed v is taken to travel v * v / (this * the scale factor).
constexpr float kThrowDrag = 200;
/// Paging looks this far ahead, but no more than half a page.
constexpr float kPagingLookAheadSeconds = 0.5f;

// Paging has no branch of its own and falls through to the centre, so a page's item is centred in
// the view.
TargetPosition ToTargetPosition(Mode snapMode) {
    if (snapMode == Mode::SnappingFront) return TargetPosition::Front;
    return snapMode == Mode::SnappingEnd ? TargetPosition::End : TargetPosition::Center;
}

// The same ratio marks a point on the item and a point on the view; snapping brings the two
// together.
float ToTargetRatio(TargetPosition target) {
    if (target == TargetPosition::Front) return 0;
    return target == TargetPosition::End ? 1 : 0.5f;
}

/// Between anchored positions and distances towards the content's end, either way.
Vec2 FlipToScroll(Vec2 vector) {
    // Moving towards the content's end shifts the content left, to a lower x, but up, to a higher
    // y. Negating x alone makes both grow, and doing it twice changes nothing.
    return {-vector.x, vector.y};
}

}  // namespace

Tween UICollectionView::AnimateTo(IndexPath indexPath, TargetPosition target, float duration,
                                  std::function<void()> callback) {
    // Speed left over from a throw would go on moving the content against the new position.
    scrollRect_->SetVelocity({0, 0});
    const UICollectionViewFlowLayout& layout = *collectionViewLayout;
    const int axis = layout.MainAxis();
    const float start =
        (layout.LayoutAttributesForItemAtIndexPath(indexPath).rect.Min() - layout.LeadingPadding())[axis];
    // What the item leaves free of the view between the paddings. With no paddings, a view of 300
    // and an item of 100 at 500, it is 200, so centring wants an offset of 400 and the item shows
    // at 100 to 200.
    const float spare = ViewLength() - layout.TotalPadding()[axis] - dataSource->ItemSizeFor(*this, indexPath)[axis];
    const float wanted = start - spare * ToTargetRatio(target);

    Vec2 offset{0, 0};
    // Keeps the view within the content: with a length of 1000 and a view of 300, the offset ends
    // at 700, even if the item then misses its target position.
    offset[axis] = wanted < 0 ? 0 : std::min(wanted, contentLayoutRect_->Size()[axis] - ViewLength());
    // Written as a negation so that a NaN duration also takes the immediate path.
    if (!(duration > 0)) {
        contentLayoutRect_->SetAnchoredPosition(FlipToScroll(offset));
        Engine::LayoutRebuilder::RebuildNow(*contentLayoutRect_);
        // Comes after the move, since the cells to fill depend on where the content now stands.
        UpdateCells();
        return {};
    }
    return Tweens::AnchoredMove(*contentLayoutRect_, FlipToScroll(offset), duration)
        .SetLink(*this)
        .SetEase(Ease::OutSine)
        .OnUpdate([this] { UpdateCells(); })
        .OnComplete(std::move(callback));
}

void UICollectionView::ListenToPointers() {
    using Kind = Engine::PointerEventKind;
    auto& trigger = Owner().AddComponent<Engine::EventTrigger>();
    for (const auto& [kind, handler] : {std::pair{Kind::BeginDrag, &UICollectionView::OnBeginDrag},
                                        {Kind::Click, &UICollectionView::OnClick},
                                        {Kind::EndDrag, &UICollectionView::OnEndDrag},
                                        {Kind::Scroll, &UICollectionView::OnWheel}}) {
        trigger.On(kind).Subscribe(*this, [this, call = handler](const Engine::PointerEvent& event) {
            // Checked at each event rather than on subscribing, as the layout and the data source
            // are public and may be set or dropped later. The handlers and their helpers rely on
            // this check and use both without testing them.
            if (PointerEventExtension::IsPointerTouchValid(event) && collectionViewLayout && dataSource)
                (this->*call)(event);
        });
    }
}

void UICollectionView::OnBeginDrag(const Engine::PointerEvent& /*event*/) {
    // Otherwise the tween and the finger would both set the content's position.
    Tweens::Kill(*contentLayoutRect_);
}

void UICollectionView::OnEndDrag(const Engine::PointerEvent& /*event*/) {
    if (snapMode_ != Mode::None) snapMode_ == Mode::Paging ? Paged() : TrySnapCenterItem();
}

void UICollectionView::OnClick(const Engine::PointerEvent& event) {
    // The click that closes a drag comes before the drag's end.
    if (event.dragging || !event.pressCamera || !eventDelegate) return;
    // A point that hits no item, such as a gap between two, selects nothing.
    if (const auto path = GetIndexPathAt(event.position, *event.pressCamera))
        eventDelegate->DidSelectItemAt(*this, *path);
}

void UICollectionView::OnWheel(const Engine::PointerEvent& event) {
    if (snapMode_ == Mode::None) return;
    // The first event of a turn notes where it began; the later ones leave that offset alone until
    // the turn ends.
    if (!wheelStartOffset_) {
        Tweens::Kill(*contentLayoutRect_);
        wheelStartOffset_ = ScrollOffset();
    }
    // Taking the offset out also clears it, so the next turn notes its own start. It has a value
    // here even if a single event both begins and ends the turn.
    if (event.scrollEnds) SnapOnwardsFrom(*std::exchange(wheelStartOffset_, std::nullopt));
}

float UICollectionView::ScrollOffset() const {
    return FlipToScroll(contentLayoutRect_->AnchoredPosition())[collectionViewLayout->MainAxis()];
}

float UICollectionView::ThrowSpeed() const {
    return FlipToScroll(scrollRect_->Velocity())[collectionViewLayout->MainAxis()] / DeviceUtility::ScaleFactor();
}

float UICollectionView::ViewLength() const {
    return GetLayoutRect().Size()[collectionViewLayout->MainAxis()];
}

void UICollectionView::TrySnapCenterItem() {
    const float speed = ThrowSpeed();
    // Multiplying by the absolute speed squares it but keeps its direction: at a scale factor of
    // 2, a speed of -400 gives -160000 / 400, a stop 400 nearer the content's start.
    const float stop = ScrollOffset() + speed * std::abs(speed) / (DeviceUtility::ScaleFactor() * kThrowDrag);
    const float ratio = ToTargetRatio(ToTargetPosition(snapMode_));
    // Adding the ratio's share of the view turns the scroll offset into the content point that
    // will lie at the target position.
    if (const auto nearest = collectionViewLayout->LayoutAttributeToSnap(stop + ratio * ViewLength(), ratio)) {
        SnapTo(nearest->indexPath);
    }
}

// Treats each item of section 0 as one page as long as the view. With pages of 300 and an offset
// of 400, a speed of 500 looks 150 ahead, not 250, and 550 / 300 rounds to page 2; at rest, 400 /
// 300 rounds to page 1.
void UICollectionView::Paged() {
    const int pageCount = dataSource->NumberOfItemsInSection(*this, 0);
    const float page = ViewLength();
    // Guards the division below and the last index, which would be -1 without items.
    if (pageCount <= 0 || page <= 0) return;
    const float ahead = std::clamp(ThrowSpeed() * kPagingLookAheadSeconds, -page / 2, page / 2);
    SnapTo({0, std::min(RoundToInt(std::max(0.f, ScrollOffset() + ahead) / page), pageCount - 1)});
}

// One notch is shorter than most items, so the nearest item would often be the one that the wheel has just left.
void UICollectionView::SnapOnwardsFrom(float startOffset) {
    const int axis = collectionViewLayout->MainAxis();
    const float ratio = ToTargetRatio(ToTargetPosition(snapMode_));
    const auto nearest = collectionViewLayout->LayoutAttributeToSnap(ScrollOffset() + ratio * ViewLength(), ratio);
    if (!nearest) return;

    const float travel = ScrollOffset() - startOffset;
    const float point = (nearest->rect.Min() + nearest->size * ratio)[axis];
    const bool isBehind = (point - ratio * ViewLength() - startOffset) * travel < 0;
    // Item length plus line gap is the distance to the neighbour's matching point if both are
    // equally long: 100 and 10 lead from 250 back to 140.
    const float step = isBehind ? std::copysign(nearest->size[axis] + collectionViewLayout->lineSpacing, travel) : 0;
    // Searching again turns the point into an item. Past either end it yields the outermost one,
    // and it cannot come back empty because the first search found something.
    SnapTo(collectionViewLayout->LayoutAttributeToSnap(point + step, ratio)->indexPath);
}

void UICollectionView::SnapTo(IndexPath indexPath) {
    // The delegate is tested when the tween completes, as it may have changed since the snap
    // began.
    AnimateTo(indexPath, ToTargetPosition(snapMode_), kSnapSeconds, [this, indexPath] {
        if (eventDelegate) eventDelegate->DidEndSnapAt(*this, indexPath);
    });
}

}  // namespace Pelmar::UI
