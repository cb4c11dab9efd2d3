/*
 * Takes the game from launch to its tab bar. `StartUp` runs as a routine that shows the loading
 * view, starts the services, loads the bundles, sets up the databases and restores the player's
 * settings, each step resting on those before it. It then either finishes at once or presents the
 * tutorial, whose answer finishes the work in `OnAnswer`. Exceptions thrown on the way end in a
 * fatal error; for a save that is too new, the waiting notices are shown first.
 */
#include "app/data/startup/LoadingViewController.hpp"

#include <stdexcept>
#include <utility>

#include "app/data/analytics/AnalyticsManager.hpp"
#include "app/data/config/ConfigIndex.hpp"
#include "app/data/config/Facade.hpp"
#include "app/data/database/VorlinDB.hpp"
#include "app/data/gemdex/GemdexLevelManager.hpp"
#include "app/data/images/DiskCache.hpp"
#include "app/data/images/ImageProvider.hpp"
#include "app/data/messages/SaveNotices.hpp"
#include "app/data/migration/MigrationfromiOS.hpp"
#include "app/data/preferences/PlayerProps.hpp"
#include "app/data/records/Creation.hpp"
#include "app/data/startup/LoadingView.hpp"
#include "app/data/startup/Main.hpp"
#include "app/game/screen/GameViewController.hpp"
#include "app/screens/tabbar/SaveNoticeBanner.hpp"
#include "app/screens/tabbar/SaveNoticeView.hpp"
#include "app/screens/tabbar/VorlinTabBarViewController.hpp"
#include "core/audio/AudioManager.hpp"
#include "core/audio/BundleExtensionsForAudio.hpp"
#include "core/bundles/BundleManager.hpp"
#include "core/device/ScreenOrientationObserver.hpp"
#include "engine/interface/canvas/Canvas.hpp"
#include "engine/rendering/Screen.hpp"
#include "engine/runtime/FatalError.hpp"
#include "engine/storage/Paths.hpp"
#include "engine/storage/Resources.hpp"
#include "engine/tasks/Workers.hpp"
#include "engine/tweens/Tweens.hpp"
#include "gems/catalogue/GemArtFiles.hpp"
#include "gems/catalogue/GemBundles.hpp"
#include "gems/catalogue/GemDB.hpp"
#include "ui/tabbar/TabBarView.hpp"
#include "ui/views/UIFactory.hpp"

namespace Pelmar::Vorlin {
namespace {

constexpr int kTweenCapacity = 300;
constexpr int kSequenceCapacity = 100;
/// The brillant's, which every picture may use.
constexpr std::string_view kAnyEmboss = "1_0";

void CreateSaveFolders() {
    const auto& config = Facade::MainConfig();
    const std::string saves = Engine::Paths::Join(Engine::Paths::Persistent(), config.app_save_folder);
    // The outer folder comes first, since the second is made inside it. A failure is logged and
    // does not end the loop.
    for (const std::string& folder : {saves, Engine::Paths::Join(saves, config.local_vorlin_preview_save_folder)}) {
        Engine::Files::CreateFolder(folder, Engine::Files::Existing::Close).OrLog();
    }
}

/// For the rest of the run, the configuration and the screens follow the device's turns.
void FollowOrientation() {
    // The configuration gets the present orientation before anything follows its changes.
    Facade::ConfigIndex().Init(DeviceUtility::DeviceType(), DeviceUtility::Orientation());
    Engine::Canvas::ForceUpdateCanvases();

    auto& observer = Utility::ScreenOrientationObserver::Instance();
    // The handler captures nothing, so it does not depend on this controller, which is dismissed
    // long before the subscription ends.
    observer.OnOrientationDidChanged.Subscribe([](DeviceUtility::DeviceOrientation orientation) {
        // The configuration changes before the screens are told, because they read it while they
        // lay themselves out, as `LoadingView::SetLayout` does.
        Facade::ConfigIndex().ChangeOrientation(DeviceUtility::DeviceType(), orientation);
        UI::UIViewController::OrientationDidChange();
    });
    // Comes after the subscription, so that the change it raises reaches the handler.
    observer.ForceOrientationChange();
}

/// Before anything writes there again. A cache folder that lies in the data folder is one of the game's, swept with it;
/// when it is a link, it leads out of them.
void DeleteLeftoversOfWrites() {
    const std::string& data = Engine::Paths::Persistent();
    const std::string& cache = Engine::Paths::TemporaryCache();
    Engine::Files::DeleteLeftoversOfWrites(data).OrLog();
    // Joining an empty name ends the prefix with a separator. Thus for "/a/data" the folder
    // "/a/data/cache" counts as inside, while "/a/database" does not and is swept on its own.
    if (!cache.starts_with(Engine::Paths::Join(data, ""))) Engine::Files::DeleteLeftoversOfWrites(cache).OrLog();
}

void StartServices() {
    // Stays high until `CompleteInitialization` sets it back to normal, which on a first run is
    // after the tutorial.
    Engine::Workers::SetLoadingPriority(Engine::Workers::LoadingPriority::High);
    DeleteLeftoversOfWrites();
    Creation::Setup();
    DiskCache::Instance();
    // One reserve serves both kinds: 300 + 100 = 400.
    Tweens::Reserve(kTweenCapacity + kSequenceCapacity);
    Engine::Screen::SetTargetFrameRate(Engine::Screen::RefreshRate());
    Main::AllowRotationIf(DeviceUtility::IsTablet(), !DeviceUtility::IsTablet());
    CreateSaveFolders();
    FollowOrientation();
    AnalyticsManager::Instance();
    ImageProvider::Instance();
}

std::runtime_error DamagedBundle(std::string_view bundle) {
    return std::runtime_error(fmt::format("the game's data is damaged: the bundle '{}' cannot be read", bundle));
}

// Loads the gems and then the sounds, one after the other, and checks only afterwards what
// arrived. Damage that would keep a picture from opening is thrown here, during the start, and
// `StartUp` turns it into a fatal error.
Routine LoadStartBundles() {
    auto gems = Gems::BundleManagerForGemsExtensions::LoadAllGemsBundleEnumerator();
    co_await gems;
    auto sounds = Audio::BundleExtensionsForAudio::LoadAsyncBundle();
    co_await sounds;

    // The sounds are not among them: without their bundle the game plays silently, and says so.
    for (const char* bundle : {"gems", "embosses"}) {
        if (!Bundles::BundleManager::Instance().IsLoaded(bundle)) throw DamagedBundle(bundle);
    }
    // No board can be shown without the embosses, which are read all together or not at all.
    if (!Gems::GemDB::GetEmbossSprite(kAnyEmboss)) throw DamagedBundle("embosses");
    // A cut's art is read when a picture first needs it, and a picture cannot open without it, so the whole of it is
    // checked now, off the main thread.
    auto gemsAreWhole = Engine::Workers::Run(
        [gems = Bundles::BundleManager::Instance().GetBundle("gems")] { return Gems::GemArtFiles::IsWhole(*gems); });
    co_await gemsAreWhole;
    // The result may be read only once the wait above has ended.
    if (!gemsAreWhole.Result()) throw DamagedBundle("gems");
}

void RestorePlayerState() {
    try {
        // Runs before the volumes and the tutorial flag are read, so that whatever it changes in
        // them counts in this run. A failure is only logged, and the start goes on.
        MigratefromiOSIfNeeded();
    } catch (const std::exception& failure) {
        Log::Error("An error occured while migrating from iOS: {}", failure.what());
    }
    Audio::AudioManager::SetMusicVolume(PlayerProps::Music() ? 1 : 0);
    Audio::AudioManager::SetSFXVolume(PlayerProps::Sounds() ? 1 : 0);
    // The game can be played without them.
    if (!Audio::AudioManager::Instance().IsWhole()) SaveNotices::Post(SaveNotices::kSoundsUnreadable);
}

void LoadGemdex() {
    // When the file gives no JSON, the manager is built from an empty value and the start goes on.
    GemdexLevelManager gemdex(
        Engine::Resources::LoadJson(Facade::MainConfig().gemdex_config_path).value_or(Engine::Json()));
    // Initialized before it is published, so that nobody can reach a half-ready instance through
    // the manager.
    gemdex.Init();
    GemdexLevelManager::SetInstance(std::move(gemdex));
}

}  // namespace

void LoadingViewController::Init() {
    MainView().StartRoutine(StartUp());
}

Routine LoadingViewController::StartUp() {
    try {
        ShowLoadingView();
        StartServices();
        auto bundles = LoadStartBundles();
        co_await bundles;

        auto databases = VorlinDB::Setup();
        co_await databases;
        co_await Wait::NextFrame{};

        RestorePlayerState();
        if (PlayerProps::TutoPlayed()) {
            CompleteInitialization();
        } else {
            PlayTuto();
        }
    } catch (const NewerSaveError& newer) {
        // This handler stands ahead of the general one, because the first handler that matches is
        // taken.
        StopAfterNotices(newer.what());
    } catch (const std::exception& failure) {
        Engine::FatalError::Raise(failure.what());
    }
}

// Shows one notice per call and calls itself again when that notice is closed. With two waiting,
// the first call shows one, the second shows the other, and the third finds the queue empty and
// raises the fatal error with `reason`, which is handed along from call to call.
void LoadingViewController::StopAfterNotices(std::string reason) {
    // Taken anew in each round, so a notice posted while another was showing still gets its turn.
    for (std::string& notice : SaveNotices::Take()) notices_.push_back(std::move(notice));
    if (notices_.empty()) return Engine::FatalError::Raise(std::move(reason));
    // Moved into a local and removed from the queue before it is shown, so that the next round
    // starts with the one after it.
    const std::string notice = std::move(notices_.front());
    notices_.pop_front();
    // Made for the first notice and used again for the others.
    if (!noticeBanner_) noticeBanner_ = &CreateSaveNoticeBanner();
    noticeBanner_->Show(
        notice, Guard(*this, [this, reason = std::move(reason)]() mutable { StopAfterNotices(std::move(reason)); }));
}

void LoadingViewController::ShowLoadingView() {
    MainView().SetBackgroundColor(Facade::MainConfig().vorlinBackgroundColor);
    loadingView_ = &UI::UIFactory::Create<LoadingView>();
    AddSubView(*loadingView_);
}

void LoadingViewController::UIViewController_OnOrientationDidChange() {
    // The view is null until `ShowLoadingView` has run, and a turn before that needs no layout.
    if (loadingView_) loadingView_->SetLayout();
}

void LoadingViewController::PlayTuto() {
    GameViewController* game = GameViewController::CreateTutorial();
    // Reaches the handlers of `StartUp`, which calls this function.
    if (!game) throw std::runtime_error("the game's data is damaged: it has no tutorial picture with a colour model");
    // Set before the game is presented, so that its answer already has somewhere to go.
    game->validationAwaiter = this;
    Present(*game, true);
}

void LoadingViewController::OnAnswer(UI::UIViewController&, bool) {
    // Only the first answer counts. The flag is set in the same step as it is read, so a second
    // answer cannot initialize the game twice, even if it arrives during the work below.
    if (std::exchange(answered_, true)) return;
    // Recorded whichever answer was given, and before the work that may fail, so that a failure
    // below does not undo it.
    PlayerProps::SetTutoPlayed(true);
    // This runs as a callback of the game, outside the handlers of `StartUp`, so it needs its own.
    try {
        // The dismissal in there closes the game, so the one below is this screen's own.
        CompleteInitialization();
        Dismiss(true);
    } catch (const std::exception& failure) {
        Engine::FatalError::Raise(failure.what());
    }
}

// Reached from `StartUp` when the tutorial was played before, and otherwise from `OnAnswer`. The
// gemdex and the colours are set before the tab bar is created, so that its screens find them
// ready.
void LoadingViewController::CompleteInitialization() {
    LoadGemdex();
    Engine::Workers::SetLoadingPriority(Engine::Workers::LoadingPriority::Normal);
    UI::TabBarView::Colors() = {.selectedTextTintColor = Facade::MainConfig().tabBarSelectedTextColor,
                                .unselectedTextTintColor = Facade::MainConfig().tabBarUnSelectedTextColor};
    Create<VorlinTabBarViewController>();
    // Without a tutorial this closes the loading screen itself; after one, it closes the game that
    // lies on top.
    Dismiss(false);
}

}  // namespace Pelmar::Vorlin
