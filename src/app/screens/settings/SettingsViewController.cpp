/*
 * Keeps a list of titled sections with rows and feeds it to a collection view, acting as both its
 * data source and its delegate. The rows carry their own callbacks, so a tap comes back with an
 * index path, is looked up in the same list and runs what the row holds. The view must exist
 * before any layout or animation runs, because those methods go through the view handle without a
 * check. A debug section can join the list later, and its switch drives the frame rate overlay
 * looked up in the constructor.
 */
#include "app/screens/settings/SettingsViewController.hpp"

#include <algorithm>

#include "app/data/config/Facade.hpp"
#include "app/data/database/VorlinDB.hpp"
#include "app/data/feedback/AudioManagerExtensions.hpp"
#include "app/data/gemdex/GemdexLevelManager.hpp"
#include "app/data/messages/CollectedGemCountMessage.hpp"
#include "app/data/preferences/PlayerProps.hpp"
#include "app/game/screen/GameViewController.hpp"
#include "app/screens/contact/ContactViewController.hpp"
#include "app/screens/settings/LegalPages.hpp"
#include "app/screens/settings/SettingsCollectionView.hpp"
#include "app/screens/settings/SettingsCollectionViewCell.hpp"
#include "app/screens/settings/SettingsTitleCollectionViewCell.hpp"
#include "app/screens/settings/SettingsView.hpp"
#include "app/screens/tips/TipsPopupViewController.hpp"
#include "core/messaging/MessageBus.hpp"
#include "engine/interface/diagnostics/FrameRateMonitor.hpp"
#include "engine/runtime/Log.hpp"
#include "gems/catalogue/GemInfos.hpp"
#include "ui/animation/UIAnimationExtension.hpp"
#include "ui/presentation/BlurPresentationController.hpp"

namespace Pelmar::Vorlin {
namespace {

constexpr float kSectionTitleHeight = 60;
constexpr float kSettingsRowHeight = 50;
constexpr std::size_t kDebugUnlockCount = 25;
constexpr const char* kDebugSectionKey = "debug";

SettingsCellData DescriptionRow(std::string key) {
    return {.Type = SettingsCellDataType::Description, .TextKey = std::move(key)};
}

SettingsCellData ButtonRow(std::string key, std::function<void()> onClick) {
    return {.Type = SettingsCellDataType::Button, .TextKey = std::move(key), .OnCellClick = std::move(onClick)};
}

SettingsCellData ToggleRow(std::string key, bool value, std::function<void(bool)> onToggle) {
    return {.Type = SettingsCellDataType::Toggle,
            .TextKey = std::move(key),
            .DefaultToggleValue = value,
            .OnToggleClick = std::move(onToggle)};
}

// Gathers gem keys in pack order, leaving out those already unlocked, and hands them over in one
// call, so a single message reports the whole batch. When nothing is left to unlock the list is
// empty, and the call and the message still happen.
void UnlockGemsForDebugging() {
    const std::vector<std::string> unlocked = VorlinDB::GetUnlockedGemIds();
    std::vector<std::string> ids;
    for (const Gems::GemInfos* gem : Gems::PackExtensions::Gems(Gems::PACK::vorlin)) {
        // The limit counts collected keys, not visited gems. If the first 30 gems are unlocked
        // already, the loop passes over them and takes the 31st to the 55th.
        if (ids.size() == kDebugUnlockCount) break;
        if (std::ranges::find(unlocked, gem->key) == unlocked.end()) ids.push_back(gem->key);
    }
    MessageBus::Send(CollectedGemCountMessage(GemdexLevelManager::Instance().UnlockedGems(ids, false)));
}

}  // namespace

SettingsViewController::SettingsViewController() {
    using enum UI::UIAnimationPosition;
    const bool isTablet = DeviceUtility::IsTablet();
    // Both animations read the view handle when they run, not when they are stored, so they can be
    // set here although the view is created later in ViewDidLoad. The tablet flag is a local and
    // has to be captured by value.
    showAnimation_ = [this, isTablet](Callback callback) {
        UI::UIAnimationExtension::AnimateAnchor(settingsView_->PopupContainer(), OffscreenTop, Middle,
                                                ShowAnimationDuration(), isTablet ? Ease::OutBack : Ease::OutSine,
                                                std::move(callback));
    };
    hideAnimation_ = [this, isTablet](Callback callback) {
        UI::UIAnimationExtension::AnimateAnchorTo(settingsView_->PopupContainer(), OffscreenTop,
                                                  HideAnimationDuration(), isTablet ? Ease::InBack : Ease::InSine,
                                                  std::move(callback));
    };
    transitioningDelegate = this;
    // Without a frame rate monitor the handle stays empty; the debug switch then starts off and
    // flipping it changes nothing.
    if (const auto* monitor = Engine::FrameRateMonitor::Find()) fpsOverlay_ = &monitor->Owner();
}

void SettingsViewController::ViewDidLoad() {
    MainView().SetBackgroundActive(false);
    settingsView_ = &UI::UIFactory::Create<SettingsView>();
    settingsView_->SetCollectionDelegate(*this, *this);
    AddSubView(*settingsView_);
    // Building the list clears it first, so this has to come before a debug section can be added,
    // or that section would be lost.
    CreateCollectionData();
    settingsView_->ShowDebugSection.Subscribe(*this, [this] { AddDebugSectionData(); });
    settingsView_->OnCloseButtonClicked.Subscribe(*this, [this] { Close(); });
}

void SettingsViewController::ViewWillAppear() {
    settingsView_->ReloadCollection();
}

void SettingsViewController::SetLayout() {
    settingsView_->SetLayout();
    // The width has to be stored between the view's layout and the reload: ItemSizeFor answers
    // with this value, and reloading first would size the rows for the old width.
    collectionWidth_ = settingsView_->CollectionWidth();
    settingsView_->ReloadCollection();
}

void SettingsViewController::Close() {
    AudioManagerExtensions::Play(AudioEventID::TickOn);
    Dismiss(true);
}

// Tablets get the blurred presentation; for other devices no controller is supplied.
UI::PresentationControllerPtr SettingsViewController::PresentationController(UIViewController& presented,
                                                                             UIViewController& presenting) {
    if (!DeviceUtility::IsTablet()) return nullptr;
    return std::make_unique<UI::BlurPresentationController>(presented, presenting);
}

// The answer itself is ignored: a confirmed and a declined popup are both just dismissed.
void SettingsViewController::OnAnswer(UIViewController& answeringController, bool /*isValidated*/) {
    answeringController.Dismiss(true);
}

// The switches take their starting values from PlayerProps at this moment and get its setters as
// callbacks, so a flip goes straight to the preferences. Clearing destroys rows that cells may
// still point at, so a call after the first display must be followed by a reload.
void SettingsViewController::CreateCollectionData() {
    collectionData_.clear();
    CreateSettingsSection("help.support")
        .Add(ButtonRow("tutorial", [this] { PresentTutorialView(); }))
        .Add(ToggleRow("auto.zoom", PlayerProps::AutoZoom(), PlayerProps::SetAutoZoom))
        .Add(ButtonRow("tips", [this] { PresentTipsPopup(); }))
        .Add(ButtonRow("contact.us", [this] { PresentContactPopup(); }));
    CreateSettingsSection("music.and.sounds")
        .Add(ToggleRow("music", PlayerProps::Music(), PlayerProps::SetMusic))
        .Add(ToggleRow("sounds", PlayerProps::Sounds(), PlayerProps::SetSounds));
    CreateSettingsSection("legal")
        .Add(ButtonRow("terms", LegalPages::OpenTermsURL))
        .Add(ButtonRow("privacy.policy", LegalPages::OpenPoliciesURL))
        .Add(DescriptionRow("cnc"));
}

void SettingsViewController::AddDebugSectionData() {
    // The title key doubles as the section's identity. The first request finds no match and
    // appends the section, and a repeated one finds it and leaves the list alone.
    if (std::ranges::count(collectionData_, kDebugSectionKey, &SettingsSectionData::TitleTextKey) > 0) return;
    // Read from the overlay itself, so the switch starts in line with what is on screen.
    const bool showsFps = fpsOverlay_ && fpsOverlay_->ActiveSelf();
    CreateSettingsSection(kDebugSectionKey)
        .Add(ToggleRow("fps.toggle", showsFps, [this](bool shown) { ToggleFPSOverlay(shown); }))
        .Add(ButtonRow("unlock.gems", UnlockGemsForDebugging));
}

// Returns the stored section and not a copy, which lets the callers chain their rows onto it. The
// section starts without rows.
SettingsSectionData& SettingsViewController::CreateSettingsSection(std::string title) {
    return collectionData_.emplace_back(SettingsSectionData{std::move(title)});
}

int SettingsViewController::NumberOfSections(UI::UICollectionView& /*collection*/) {
    return static_cast<int>(collectionData_.size());
}

int SettingsViewController::NumberOfItemsInSection(UI::UICollectionView& /*collection*/, int sectionIndex) {
    // The title takes one item, so the four rows of the help section give five items, and a
    // section without rows still gives one.
    return static_cast<int>(collectionData_.at(sectionIndex).CellDatas.size()) + 1;
}

Vec2 SettingsViewController::ItemSizeFor(UI::UICollectionView& /*collection*/, UI::IndexPath indexPath) {
    // A section with three rows needs 60 + 3 * 50 = 210 in height, before any spacing.
    return {collectionWidth_, indexPath.item == 0 ? kSectionTitleHeight : kSettingsRowHeight};
}

UI::UICollectionViewCell& SettingsViewController::CellForItemAt(UI::UICollectionView& collection,
                                                                UI::IndexPath indexPath) {
    SettingsSectionData& section = collectionData_.at(indexPath.section);
    if (indexPath.item == 0) {
        auto& title = collection.DequeueCell<SettingsTitleCollectionViewCell>(indexPath);
        title.SetData(section.TitleTextKey);
        return title;
    }
    std::vector<SettingsCellData>& rows = section.CellDatas;
    // The title shifts the rows by one, so item 3 shows row 2.
    const int row = indexPath.item - 1;
    // The bounds are tested before the row is read, so the neighbours of the first row (-1) and of
    // the last row (one past the end) count as not on the card. The signed size keeps the
    // comparison with a negative index correct.
    const auto isOnCard = [&](int other) { return other >= 0 && other < std::ssize(rows) && rows[other].IsControl(); };

    auto& cell = collection.DequeueCell<SettingsCollectionViewCell>(indexPath);
    cell.SetData(rows.at(row));
    cell.JoinCard(isOnCard(row - 1), isOnCard(row + 1));
    return cell;
}

void SettingsViewController::DidSelectItemAt(UI::UICollectionView& /*collection*/, UI::IndexPath indexPath) {
    if (indexPath.item == 0) return;
    const SettingsCellData& row = collectionData_.at(indexPath.section).CellDatas.at(indexPath.item - 1);
    // Switches report through their own callback and descriptions do nothing, so neither makes a
    // click sound here.
    if (row.Type != SettingsCellDataType::Button) return;
    AudioManagerExtensions::Play(AudioEventID::TickOn);
    // Calling an empty std::function would throw, hence the test. The callback runs from inside
    // the stored row, so it must not clear or rebuild the list while it is running.
    if (row.OnCellClick) row.OnCellClick();
}

void SettingsViewController::PresentTutorialView() {
    GameViewController* game = GameViewController::CreateTutorial();
    // Without a tutorial picture there is no controller to present; the problem is reported and
    // the settings stay open.
    if (!Log::Assert(game != nullptr, "The content lacks the tutorial picture {}",
                     Facade::MainConfig().TutoDrawingID)) {
        return;
    }
    Present(*game, true);
}

void SettingsViewController::PresentTipsPopup() {
    Present(Create<TipsPopupViewController>(/*displayOverGameView=*/false), true);
}

void SettingsViewController::PresentContactPopup() {
    Present(Create<ContactViewController>(), true);
}

// Changes just the overlay's active flag and writes nothing to the preferences.
void SettingsViewController::ToggleFPSOverlay(bool shown) {
    if (fpsOverlay_) fpsOverlay_->SetActive(shown);
}

}  // namespace Pelmar::Vorlin
