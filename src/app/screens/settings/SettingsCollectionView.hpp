#pragma once

#include "ui/collection/UICollectionView.hpp"

namespace Pelmar::Vorlin {

/// The vertical list of the settings' headings and rows.
class SettingsCollectionView final : public UI::UICollectionView {
public:
    static SettingsCollectionView& Build() { return BuildList<SettingsCollectionView>(); }

    void Init() override;
};

}  // namespace Pelmar::Vorlin
