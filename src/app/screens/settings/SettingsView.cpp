/*
 * Assembles the settings sheet, places its header and list, and watches for the hidden gesture on
 * the build label. Build makes the header's parts, and Init adds the list and connects the events,
 * so layout, reloading and the delegates may be used only after Init. The view holds no settings
 * itself: rows come from the data source it is given, and the close button and the gesture are
 * passed on as events.
 */
#include "app/screens/settings/SettingsView.hpp"

#include "app/data/config/Facade.hpp"
#include "app/data/fonts/TextExtensions.hpp"
#include "app/data/preferences/PlayerProps.hpp"
#include "app/screens/popups/PopupSheet.hpp"
#include "app/screens/settings/SettingsCollectionView.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/storage/Resources.hpp"
#include "ui/buttons/BetterButton.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/layout/ViewExtensions.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::Vorlin {
namespace {

/// That of the close button with its margin above and below.
constexpr float kSettingsHeaderHeight = 86;
constexpr std::size_t kShownMd5Digits = 6;

}  // namespace

SettingsView& SettingsView::Build() {
    using namespace UI;
    auto& view = BuildRoot<SettingsView>();
    view.popupContainer_ = &PopupSheet::AddTo(view);
    auto& sheet = view.popupContainer_->Content();

    view.popupCloseButton_ = &Make::Embed(sheet, Frame::At(Anchor::kTopLeft, Vec2{Theme::kRoundButtonSize}),
                                          BetterButton::BuildRound("icons/close"));
    view.title_ = &Make::Text(sheet, "Title", Frame::TopBand(kSettingsHeaderHeight, 0, 90),
                              Theme::kTitle.Sized(42).Colored(Theme::kDeepPink));
    view.title_->SetWordWrap(false);
    view.buildVersion_ =
        &Make::Text(sheet, "BuildVersion", Frame::At(Anchor::kTopRight, {60, kSettingsHeaderHeight}, {-22, 0}),
                    Theme::kCaption.Sized(11), Engine::TextAlignment::Right);
    // The label itself takes no handler; this area over it receives the presses.
    view.buildVersionButton_ = &Make::TouchArea(view.buildVersion_, "BuildVersionButton");
    return view;
}

void SettingsView::Init() {
    SetLocalizedContent(*title_, "settings", FontStyle::ScriptLargeOutline);
    SetLocalizedContent(*buildVersion_, FontStyle::LinealRegularOutline);
    // A missing digest counts as empty, and substr accepts a text shorter than six characters, so
    // the label then shows the version alone.
    const std::string contentMd5 = Engine::Resources::LoadText("FullDB_md5").value_or("");
    buildVersion_->SetText(DeviceUtility::AppVersion() + ' ' + contentMd5.substr(0, kShownMd5Digits));

    // The list is created before anything can lay it out or reload it, and it moves into the
    // sheet's content so that it scrolls inside the popup.
    collectionView_ = &UI::UIFactory::Create<SettingsCollectionView>();
    AddSubView(*collectionView_);
    Extensions::SetChildOf(collectionView_, popupContainer_->Content());

    popupCloseButton_->OnClick.Subscribe(*this, [this] { OnCloseButtonClicked.Raise(); });
    Extensions::AddActionOnEventTrigger(
        *buildVersionButton_, [this](const Engine::PointerEvent&) { OnBuildVersionPressed(); },
        Engine::PointerEventKind::Down);
    UIView::Init();
}

void SettingsView::SetLayout() {
    const auto [top, bottom] = popupContainer_->SetLayout();
    const Vec2 crossMargin = Facade::MainConfig().CrossMargin();
    const bool hasCloseButton = !DeviceUtility::IsTablet();

    popupCloseButton_->Owner().SetActive(hasCloseButton);
    // The margins are set before the list is placed, because its top is measured from these
    // objects.
    Extensions::SetTopMargin(popupCloseButton_, top + crossMargin.y);
    Extensions::SetLeftMargin(popupCloseButton_, crossMargin.x);
    Extensions::SetTopMargin(title_, top);
    Extensions::SetTopMargin(buildVersion_, top);

    // On a phone the list starts one cross margin below the close button. On a tablet, which has
    // no such button, it starts where the build label's 86 points end.
    const float listTop = hasCloseButton
                              ? Extensions::GetDistanceFromTopToObjectBottom(popupCloseButton_) + crossMargin.y
                              : Extensions::GetDistanceFromTopToObjectBottom(buildVersion_);
    collectionView_->GetLayoutRect().Stretch({UI::Theme::kMargin, bottom, UI::Theme::kMargin, listTop});
}

Engine::LayoutRect& SettingsView::PopupContainer() const {
    return popupContainer_->GetLayoutRect();
}

float SettingsView::CollectionWidth() const {
    return Extensions::Width(collectionView_);
}

void SettingsView::ReloadCollection() {
    collectionView_->Reload();
}

// The list keeps plain pointers to both, so they must live as long as it may still call them.
void SettingsView::SetCollectionDelegate(UI::IUICollectionViewDataSource& dataSource,
                                         UI::IUICollectionViewDelegate& delegate) {
    collectionView_->dataSource = &dataSource;
    collectionView_->eventDelegate = &delegate;
}

void SettingsView::OnBuildVersionPressed() {
    const double now = Engine::Time::Now();
    // The time runs from the first press of a series, not from the latest. With ten presses in 4
    // seconds, a first press at 0 and a tenth at 3.9 succeed; a press at 4.1 becomes the first of
    // a new series.
    if (now - clickGestureStartTime_ > kDebugGestureSeconds) clickGestureCount_ = 0;
    if (clickGestureCount_ == 0) clickGestureStartTime_ = now;
    if (++clickGestureCount_ < kDebugPressCount) return;

    // The preference is stored before listeners are told, and the list reloads last, so that it
    // picks up the rows they have added.
    PlayerProps::SetShowDebug(true);
    ShowDebugSection.Raise();
    ReloadCollection();
}

}  // namespace Pelmar::Vorlin
