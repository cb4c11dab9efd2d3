#include "app/screens/settings/SettingsCollectionView.hpp"

#include "app/screens/settings/SettingsCollectionViewCell.hpp"
#include "app/screens/settings/SettingsTitleCollectionViewCell.hpp"

namespace Pelmar::Vorlin {

void SettingsCollectionView::Init() {
    UICollectionView::Init();
    collectionViewLayout = std::make_unique<UI::UICollectionViewFlowLayout>(*this);
    collectionViewLayout->SetScrollDirection(UI::ScrollDirection::Vertical);
    RegisterCellType<SettingsCollectionViewCell>();
    RegisterCellType<SettingsTitleCollectionViewCell>();
}

}  // namespace Pelmar::Vorlin
