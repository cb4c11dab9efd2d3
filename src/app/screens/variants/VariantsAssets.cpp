/*
 * Registers the carousel, the card and the movable picture of the variants popup as templates with
 * the engine's assets, all in one call.
 */
#include "app/screens/variants/VariantsAssets.hpp"

#include "app/screens/variants/MultipleVorlinSelectionCollectionView.hpp"
#include "app/screens/variants/MultipleVorlinSelectionCollectionViewCell.hpp"
#include "app/screens/variants/MultipleVorlinSelectionImageView.hpp"
#include "engine/assets/Assets.hpp"

namespace Pelmar::Vorlin {

void RegisterVariantsAssets() {
    Engine::Assets::RegisterTemplates<MultipleVorlinSelectionCollectionView, MultipleVorlinSelectionCollectionViewCell,
                                      MultipleVorlinSelectionImageView>();
}

}  // namespace Pelmar::Vorlin
