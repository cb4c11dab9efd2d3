#include "app/screens/library/LibraryViewController.hpp"

#include <stdexcept>

#include "app/data/config/Facade.hpp"
#include "app/data/helpers/AudioManagerExtensions.hpp"
#include "core/localisation/LocalisationPackageExtensions.hpp"
#include "engine/graphics/Sprite.hpp"

namespace Pelmar::Vorlin {

LibraryViewController::LibraryViewController() {
    tabBarItemLabel = Loc::Localized("library");
    tabBarItemSelectedSprite = Engine::Sprite::Load("library_icon_on@3x");
    tabBarItemUnselectedSprite = Engine::Sprite::Load("library_icon_off@3x");
}

void LibraryViewController::TabBarOnClickAction() {
    AudioManagerExtensions::Play(AudioEventID::TickOff);
}

void LibraryViewController::TabBarOnRefreshController() {}
void LibraryViewController::OnBannerClick(const BannerData&) {}
int LibraryViewController::NumberOfSections(UI::UICollectionView&) {
    return 0;
}
Vec2 LibraryViewController::ItemSizeFor(UI::UICollectionView&, UI::IndexPath) {
    return {1, 1};
}
int LibraryViewController::NumberOfItemsInSection(UI::UICollectionView&, int) {
    return 0;
}
UI::UICollectionViewCell& LibraryViewController::CellForItemAt(UI::UICollectionView&, UI::IndexPath) {
    throw std::logic_error("the library has no rows yet");
}
void LibraryViewController::DidSelectItemAt(UI::UICollectionView&, UI::IndexPath) {}
void LibraryViewController::DidScrollOverItemAt(UI::UICollectionView&, UI::IndexPath) {}
void LibraryViewController::OnAnswer(UIViewController&, bool) {}
void LibraryViewController::ViewDidLoad() {
    MainView().SetBackgroundColor(Facade::MainConfig().vorlinBackgroundColor);
}
void LibraryViewController::ViewWillAppear() {}
void LibraryViewController::ViewDidAppear() {
    UIViewController::ViewDidAppear();
}
void LibraryViewController::SetLayout() {}

}  // namespace Pelmar::Vorlin
