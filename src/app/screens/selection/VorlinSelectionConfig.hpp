#pragma once

#include "app/data/config/Facade.hpp"

namespace Pelmar::Vorlin {

/// The measures of the selection popups' cards and of their bottom button.
struct VorlinSelectionConfig : Config {
    /// A card's width, as a share of the smaller side of the screen.
    float ItemRelativeWidth() const { return Read(itemRelativeWidth_); }
    /// A card's inset at its sides, and at its top and bottom.
    Vec2 CardPadding() const { return Read(cardPadding_); }
    float CardVerticalSpacing() const { return Read(cardVerticalSpacing_); }
    /// Of the restart or delete row.
    float CardItemHeight() const { return Read(cardItemHeight_); }
    float CardButtonHeight() const { return Read(cardButtonHeight_); }
    /// The gap under the bottom button.
    float CreationButtonVerticalSpacing() const { return Read(creationButtonVerticalSpacing_); }
    float CreationButtonHeight() const { return Read(creationButtonHeight_); }

    // No screen reads these at present.
    float itemPadding = 16;
    float minItemSize = 240;
    float itemHeightWidthRatio = 1.45f;
    float CreateButtonMargin() const { return Read(createButtonMargin_); }
    float CardTitleHeight() const { return Read(cardTitleHeight_); }

private:
    // Phone, tablet, and tablet on its side.
    GenericConfigEntry<float> itemRelativeWidth_{0.79f, 0.6f, 0.52f};
    GenericConfigEntry<float> createButtonMargin_{16};
    GenericConfigEntry<Vec2> cardPadding_{Vec2{14, 18}, Vec2{20, 24}, Vec2{18, 22}};
    GenericConfigEntry<float> cardVerticalSpacing_{22, 30, 26};
    GenericConfigEntry<float> cardTitleHeight_{40};
    GenericConfigEntry<float> cardItemHeight_{38, 46, 42};
    GenericConfigEntry<float> cardButtonHeight_{56, 68, 62};
    GenericConfigEntry<float> creationButtonVerticalSpacing_{56, 70, 36};
    GenericConfigEntry<float> creationButtonHeight_{54, 64, 58};
};

namespace Facade {

inline Vorlin::VorlinSelectionConfig& VorlinSelectionConfig() {
    return Get<Vorlin::VorlinSelectionConfig>();
}

}  // namespace Facade
}  // namespace Pelmar::Vorlin
