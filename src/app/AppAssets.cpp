/*
 * Gathers the registration calls of the UI and painting libraries and of the app's own data, game
 * and screen modules in one function, which StartGame runs before it assembles the start scene. It
 * keeps no record of having run, so a second call would repeat every registration.
 */
#include "app/AppAssets.hpp"

#include "app/data/config/Facade.hpp"
#include "app/data/fonts/LanguageStyleFontAsset.hpp"
#include "app/data/startup/LoadingView.hpp"
#include "app/game/GameAssets.hpp"
#include "app/game/gemcard/GemCardAssets.hpp"
#include "app/game/recap/RecapAssets.hpp"
#include "app/screens/banners/BannerAssets.hpp"
#include "app/screens/birthdate/BirthdateAssets.hpp"
#include "app/screens/calendar/CalendarAssets.hpp"
#include "app/screens/cells/CellAssets.hpp"
#include "app/screens/collection/CollectionAssets.hpp"
#include "app/screens/contact/ContactAssets.hpp"
#include "app/screens/creation/CreationAssets.hpp"
#include "app/screens/gallery/GalleryAssets.hpp"
#include "app/screens/grid/GridAssets.hpp"
#include "app/screens/library/LibraryAssets.hpp"
#include "app/screens/popups/PopupsAssets.hpp"
#include "app/screens/selection/SelectionAssets.hpp"
#include "app/screens/settings/SettingsAssets.hpp"
#include "app/screens/tabbar/TabBarAssets.hpp"
#include "app/screens/tips/TipsAssets.hpp"
#include "app/screens/variants/VariantsAssets.hpp"
#include "engine/assets/Assets.hpp"
#include "painting/PaintingTemplates.hpp"
#include "ui/UITemplates.hpp"

namespace Pelmar::Vorlin {

void RegisterAssets() {
    // The libraries.
    UI::RegisterTemplates();
    // The qualifier matters: this is the painting library's namespace, not the Pelmar::Vorlin that
    // encloses this function.
    Gameplay::Vorlin::RegisterTemplates();

    // app/data.
    RegisterConfigAssets();
    LanguageStyleFontAsset::RegisterAll();
    // Registered by its type, where the modules around it bring a function of their own.
    Engine::Assets::RegisterTemplates<LoadingView>();

    // app/game.
    RegisterGameAssets();
    RegisterGemCardAssets();
    RegisterRecapAssets();

    // app/screens.
    RegisterBannerAssets();
    // The screens are listed by hand in alphabetical order. Nothing here discovers a module, so a
    // new one needs both its include and its call.
    RegisterBirthdateAssets();
    RegisterCalendarAssets();
    RegisterCellAssets();
    RegisterCollectionAssets();
    RegisterContactAssets();
    RegisterCreationAssets();
    RegisterGalleryAssets();
    RegisterGridAssets();
    RegisterLibraryAssets();
    RegisterPopupsAssets();
    RegisterSelectionAssets();
    RegisterSettingsAssets();
    RegisterTabBarAssets();
    RegisterTipsAssets();
    RegisterVariantsAssets();
}

}  // namespace Pelmar::Vorlin
