/*
 * Registers the popup's frame, its list and the list's cell, the three templates that the tips
 * need.
 */
#include "app/screens/tips/TipsAssets.hpp"

#include "app/screens/tips/TipsPopupCollectionView.hpp"
#include "app/screens/tips/TipsPopupView.hpp"
#include "engine/assets/Assets.hpp"

namespace Pelmar::Vorlin {

void RegisterTipsAssets() {
    Engine::Assets::RegisterTemplates<TipsPopupView, TipsPopupCollectionView, TipsPopupCollectionViewCell>();
}

}  // namespace Pelmar::Vorlin
