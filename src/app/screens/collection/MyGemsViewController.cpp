#include "app/screens/collection/MyGemsViewController.hpp"

#include <stdexcept>

#include "app/data/config/Facade.hpp"
#include "app/data/helpers/AudioManagerExtensions.hpp"
#include "core/localisation/LocalisationPackageExtensions.hpp"
#include "engine/graphics/Sprite.hpp"

namespace Pelmar::Vorlin {

MyGemsViewController::MyGemsViewController() {
    tabBarItemLabel = Loc::Localized("my.gems");
    tabBarItemSelectedSprite = Engine::Sprite::Load("gems_icon_on@3x");
    tabBarItemUnselectedSprite = Engine::Sprite::Load("gems_icon_off@3x");
}

void MyGemsViewController::TabBarOnClickAction() {
    AudioManagerExtensions::Play(AudioEventID::TickOff);
}

void MyGemsViewController::TabBarOnRefreshController() {}
int MyGemsViewController::NumberOfSections(UI::UICollectionView&) {
    return 0;
}
Vec2 MyGemsViewController::ItemSizeFor(UI::UICollectionView&, UI::IndexPath) {
    return {1, 1};
}
int MyGemsViewController::NumberOfItemsInSection(UI::UICollectionView&, int) {
    return 0;
}
UI::UICollectionViewCell& MyGemsViewController::CellForItemAt(UI::UICollectionView&, UI::IndexPath) {
    throw std::logic_error("the gem collection has no rows yet");
}
void MyGemsViewController::DidSelectItemAt(UI::UICollectionView&, UI::IndexPath) {}
void MyGemsViewController::OnAnswer(UIViewController&, bool) {}
void MyGemsViewController::OnGiftClicked(const std::string&) {}
void MyGemsViewController::OnSpecialGemSelected(const std::string&) {}
void MyGemsViewController::ViewDidLoad() {
    MainView().SetBackgroundColor(Facade::MainConfig().vorlinBackgroundColor);
}
void MyGemsViewController::ViewWillAppear() {}
void MyGemsViewController::UIViewController_OnOrientationDidChange() {}
void MyGemsViewController::SetLayout() {}

}  // namespace Pelmar::Vorlin
