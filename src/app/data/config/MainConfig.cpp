#include "app/data/config/MainConfig.hpp"

#include <algorithm>

#include "app/data/config/BuildConfig.hpp"
#include "app/data/database/VorlinDB.hpp"
#include "engine/graphics/Sprite.hpp"
#include "painting/board/BoardView.hpp"
#include "ui/theme/Theme.hpp"

namespace Pelmar::Vorlin {
namespace {

ConfirmationData ConfirmationOf(const std::string& action) {
    const std::string stem = "confirm." + action;
    return {stem + ".title", stem + ".subtitle", "confirm.cancel", stem + ".validate"};
}

/// A card is a small popup on any device. A sheet fills a phone, and is a large popup on a tablet.
GenericConfigEntry<float> ForPopups(float card, float sheet) {
    return GenericConfigEntry<float>::ByClass(
        card, {{"SettingsView", sheet}, {"ContactView", sheet}, {"TipsPopupView", sheet}});
}

}  // namespace

MainConfig::MainConfig() {
    popupMaxWidth_ = ForPopups(400, 520);
    popupRelativeWidth_ = ForPopups(0.88f, 0.66f);
    popupWidthHeightRatio_ = 1.32f;
    useSafeArea_ = true;
    // Room for a title in the script face, whose swashes run above and below its line.
    titleContainerHeight = 64;

    // The game's own look and pace, where they differ from the defaults.
    vorlinBackgroundColor = UI::Theme::kPaper;
    // The fonts of the game's messages and of the grids' headers have a white outline.
    mainTextColor = UI::Theme::kDeepPink;
    vorlinPinkColor = UI::Theme::kPink;
    tabBarUnSelectedTextColor = UI::Theme::kMutedInk;
    themeLightTextColor = UI::Theme::kDeepPink;
    MessagePopupAnimationDuration = 0.5f;
    MessagePopupMessageDuration = 2;
    recapPopupButtonBottomMargin = 24;
    loadingIconShadowOffsetRatio = {-0.008f, -0.014f};

    // Phone, tablet.
    tabBarItemHeight_ = {58, 64};
    messageMaxFontSize_ = {48, 72};
    indexRatioInCell_ = 0.46f;
    recapPopupButtonFontSize_ = {32, 36};
    loadingTitleHeightRatio_ = {0.2f, 0.22f};
    loadingIconWidthRatio_ = {0.82f, 0.9f};

    backgroundPaper = Engine::Sprite::LoadTile(Gameplay::Vorlin::BoardView::kPaperSprite);
    vorlin_preview_remote_url = BuildConfig::Instance().ContentURL("jpg/{0}.jpg");

    deleteConfirmationData = ConfirmationOf("delete");
    restartConfirmationData = ConfirmationOf("restart");
    deleteAccountConfirmationData = ConfirmationOf("deleteAccount");
    resetPasswordConfirmationData = ConfirmationOf("resetPassword");
}

Vec2 MainConfig::PopupSize(const std::type_info& type, Vec2 viewSize) const {
    const float width = std::min(PopupMaxWidth(type), std::min(viewSize.x, viewSize.y) * PopupRelativeWidth(type));
    return {width, width * PopupWidthHeightRatio(type)};
}

MainConfig::Margins MainConfig::GetMargins(const std::type_info& type) const {
    return UseSafeArea(type) ? Margins{DeviceUtility::TopMargin(), DeviceUtility::BottomMargin()} : Margins{};
}

float MainConfig::SectionMenuHeight() const {
    const float margin = std::max(DeviceUtility::BottomMargin(), tabBarMinMargin);
    return VorlinDB::GetUnlockedGemCount() > 0 ? margin + TabBarItemHeight() : margin;
}

}  // namespace Pelmar::Vorlin
