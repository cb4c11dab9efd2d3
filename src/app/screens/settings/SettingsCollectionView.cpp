#include "app/screens/settings/SettingsCollectionView.hpp"

#include "app/screens/settings/SettingsCollectionViewCell.hpp"
#include "app/screens/settings/SettingsTitleCollectionViewCell.hpp"

namespace Pelmar::Vorlin {
namespace {

constexpr int kEndPadding = 24;  // points

}  // namespace

void SettingsCollectionView::Init() {
    UICollectionView::Init();
    collectionViewLayout = std::make_unique<UI::UICollectionViewFlowLayout>(*this);
    collectionViewLayout->SetScrollDirection(UI::ScrollDirection::Vertical);
    // The list runs to the sheet's edge; scrolled to its end, the last text keeps clear of it.
    collectionViewLayout->padding = {.bottom = kEndPadding};
    RegisterCellType<SettingsCollectionViewCell>();
    RegisterCellType<SettingsTitleCollectionViewCell>();
}

}  // namespace Pelmar::Vorlin
