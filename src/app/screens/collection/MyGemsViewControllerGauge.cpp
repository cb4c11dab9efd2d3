// The flight of a visit's new gems from their rows into the gauge of the card being filled.

#include "app/screens/collection/MyGemsCategoryCollectionViewCell.hpp"
#include "app/screens/collection/MyGemsCollectionView.hpp"
#include "app/screens/collection/MyGemsViewController.hpp"
#include "app/screens/specialgems/MyGemsSpecialGemCollectionView.hpp"
#include "app/screens/specialgems/MyGemsSpecialGemCollectionViewCell.hpp"
#include "core/device/DeviceUtility.hpp"
#include "engine/data/Random.hpp"
#include "engine/interface/canvas/RectMask.hpp"

namespace Pelmar::Vorlin {
namespace {

/// Where a gem of a row out of view starts: below the screen, somewhere across it, as shares of its size.
constexpr float kOffscreenMaxWidthShare = 1.2f;
constexpr float kOffscreenHeightShare = -0.6f;

bool IsShownIn(const UI::UICollectionViewCell& cell, const Rect& shown) {
    return cell.Owner().ActiveInHierarchy() && cell.GetLayoutRect().WorldBounds().Overlaps(shown);
}

}  // namespace

void MyGemsViewController::TryAnimateGauge() {
    if (!std::exchange(gaugeAnimationPending_, false)) return;
    if (newUnlockGemCount_ > 0) AnimateGauge();
}

void MyGemsViewController::AnimateGauge() {
    std::vector<Vec2> points;
    for (int shape = 0; shape < static_cast<int>(gemShapeListDatas_.size()); ++shape) {
        // The new gems lead their rows.
        for (int k = 0; k < gemShapeListDatas_[shape].NewUnlockedCount(); ++k) {
            points.push_back(GetItemWorldPosition(shape, k));
        }
    }
    const int count = static_cast<int>(points.size());
    MyGemsSpecialGemCollectionViewCell* card = CurrentCardOnScreen();
    if (!card) {
        // Nothing to fly into: the gauge takes its gems all the same.
        OnSpecialGemAnimationEnd(count);
        specialGemCollectionView_->ReloadAt({0, currentSpecialGemIndex_});
        return;
    }
    if (count == 0) return;
    AddGlobalCatch();
    animatedCard_ = card;
    flyingGemCount_ = count;
    card->StartGaugeAnimation(points, [this, count] { OnSpecialGemAnimationEnd(count); });
}

MyGemsSpecialGemCollectionViewCell* MyGemsViewController::CurrentCardOnScreen() {
    auto* card = dynamic_cast<MyGemsSpecialGemCollectionViewCell*>(
        specialGemCollectionView_->VisibleCellAt({0, currentSpecialGemIndex_}));
    const Rect screen = MainView().GetLayoutRect().WorldBounds();
    return card && IsShownIn(*card, screen) ? card : nullptr;
}

Vec2 MyGemsViewController::GetItemWorldPosition(int currentShapeIndex, int itemIndex) {
    auto* row =
        dynamic_cast<MyGemsCategoryCollectionViewCell*>(gemCollectionView_->VisibleCellAt({currentShapeIndex, 1}));
    if (!row || !IsShownIn(*row, gemCollectionView_->Mask().WorldRect())) {
        const float x =
            Engine::Random::Range(0.f, kOffscreenMaxWidthShare) * static_cast<float>(DeviceUtility::Width());
        const float y = kOffscreenHeightShare * static_cast<float>(DeviceUtility::Height());
        return MainView().GetTransform().ToWorld({x, y});
    }
    Vec2 position;
    row->TryGetGemWorldPosition({0, itemIndex}, position);
    return position;
}

void MyGemsViewController::OnSpecialGemAnimationEnd(int newGemCount) {
    if (std::exchange(flyingGemCount_, 0) > 0) CleanGlobalCatch();
    animatedCard_ = nullptr;
    GemdexSpecialData& card = gemSpecialListDatas_.at(currentSpecialGemIndex_);
    // The coming-soon card has no gauge to fill: gems beyond the last level leave it as it is.
    if (card.State == SpecialGemCardState::Teasing) return;
    card.GaugeCount += newGemCount;
    card.State = GemdexSpecialData::ComputeState(card.GaugeCount, card.GaugeMaxCount, card.GemId, false);
}

void MyGemsViewController::FinishGaugeAnimation() {
    if (flyingGemCount_ == 0) return;
    if (animatedCard_) animatedCard_->StopGaugeAnimation();
    OnSpecialGemAnimationEnd(flyingGemCount_);
}

}  // namespace Pelmar::Vorlin
