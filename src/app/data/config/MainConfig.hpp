#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/data/config/Config.hpp"
#include "app/data/config/ConfirmationData.hpp"
#include "engine/math/Curve.hpp"
#include "engine/math/Rect.hpp"
#include "engine/tweens/Ease.hpp"
#include "ui/theme/Theme.hpp"

namespace Pelmar::Engine {
class Sprite;
}

namespace Pelmar::Vorlin {

/// The settings that the whole game shares. Lengths are in points and durations in seconds; a "message" or a "text" is
/// a localisation key. An operation with a `type` answers for that class of view: pass `typeid(*this)`.
class MainConfig final : public Config {
public:
    struct Margins {
        float top = 0;
        float bottom = 0;
    };
    struct IntRange {
        int start = 0;
        int length = 0;
    };

    MainConfig();

    // Popups and margins.
    float PopupMaxWidth(const std::type_info& type) const { return Read(popupMaxWidth_, type); }
    float PopupRelativeWidth(const std::type_info& type) const { return Read(popupRelativeWidth_, type); }
    float PopupWidthHeightRatio(const std::type_info& type) const { return Read(popupWidthHeightRatio_, type); }
    /// What those three make of a popup in a view of `viewSize`. One as high as its content takes only the width.
    Vec2 PopupSize(const std::type_info& type, Vec2 viewSize) const;
    /// x: the side margin of the close and send buttons; y: the close button's distance below the safe area's top.
    Vec2 CrossMargin() const { return crossMargin_; }
    bool UseSafeArea(const std::type_info& type) const { return Read(useSafeArea_, type); }
    /// The safe area's insets, for a class that keeps clear of them.
    Margins GetMargins(const std::type_info& type) const;

    // The tab bar and the title bars.
    float TabBarItemHeight() const { return Read(tabBarItemHeight_); }
    /// The room that the tab bar takes: only its margin until the first gem is won.
    float SectionMenuHeight() const;
    float tabBarMinMargin = 10;
    float titleContainerMinMargin = 50;
    float titleContainerHeight = 30;
    float titleContainerBottomMargin = 5;

    // Colours.
    Color vorlinBackgroundColor = UI::Theme::kPaper;
    /// Of the game's messages and of the grids' headers.
    Color mainTextColor = Color::White();
    Color vorlinPinkColor = UI::Theme::kPink;
    Color tabBarSelectedTextColor = Color::White();
    Color tabBarUnSelectedTextColor = UI::Theme::kFadedInk;
    Color themeLightColor = Color::White();
    Color themeLightTextColor = UI::Theme::kDeepPink;
    Color themeDarkColor = Color::Black();
    Color themeDarkTextColor = Color::White();
    Color white = Color::White();
    Color grey = UI::Theme::kGrey;

    // The board.
    float ByNumbersSlotScaleFactor = 1.3f;
    float FreeCreationSlotScaleFactor = 0.7f;
    float DefaultTouchRadius = 15;
    /// One for each cut.
    std::vector<float> ShapeRatios = std::vector<float>(12, 1.f);
    Ease ViewportColorEase = Ease::InSine;
    float FocusGemSizeTarget = 200;
    float FocusRotateGemDuration = 0.5f;
    float FocusGemMinAngle = 2;
    float FocusGemMaxAngle = 5;
    IntRange FocusGemRangeAngle{2, 3};
    float VorlinColorFadeDuration = 0.5f;
    Ease VorlinFadeColorEase = Ease::OutSine;
    /// A tile.
    std::shared_ptr<Engine::Sprite> backgroundPaper;
    float RecordControlBotMargin = 50;
    /// The most gems that a finished picture unlocks.
    int ByNumbersUnlockedCount = 3;

    // The game's messages.
    float MessagePopupAnimationDuration = 5;
    float MessagePopupMessageDuration = 3;
    Ease MessagePopupShowAnimationEase = Ease::OutSine;
    Ease MessagePopupHideAnimationEase = Ease::InSine;
    float MessageMaxFontSize() const { return Read(messageMaxFontSize_); }
    std::string GreetingMessage = "fill.your.vorlin";
    std::string CompleteMessage = "complete.your.vorlin";
    std::string VorlinSymbolismMessage = "vorlin.symbolizes";
    std::string EmptyCreationMessage = "great.wellDone";

    // The tutorial and its hand.
    /// The hand stops appearing once `PlayerProps::ByNumbersSessionCount` is past this.
    int MaxIntroTutorial = 10;
    std::string TutoDrawingID = "tutonoheart_001";
    std::string TutoWelcomeMessage = "welcome.vorlin";
    std::string TutoGreatMessage = "great.wellDone";
    std::string TutoDiscoverMessage = "discover.vorlin";
    float clickDuration = 1;
    float dragDuration = 1;
    Ease dragEasing = Ease::OutSine;
    float fillDuration = 3;
    Ease fillEasing = Ease::OutSine;

    // The build and its switches.
    /// The system that the contact form and the push-message token name. The web API and the token store know only the
    /// phone edition's, so the desktop game gives that one.
    std::string OsName() const { return "android"; }
    std::string buildNumber;
    int bundleVersionCode = 0;
    bool activateFirestore = false;
    bool gemDexShowAllGems = false;
    /// The asset's own values, which nothing reads: the player's switches are `PlayerProps::Music` and `Sounds`.
    bool music = true;
    bool sounds = true;

    // Downloads, resources and folders. "{0}" stands for an id.
    int buffer_size = 50;
    int default_Uuwr_timeout = 2;
    int max_simultaneous_download = 4;
    std::string vorlin_preview_remote_url;
    std::string gemdex_config_path = "JSONs/gemdexProgression";
    std::string gem_configs_path = "JSONs/gems";
    std::string embosse_sprite_path = "assets/entities/vorlin/embosses/sprites/{0}.png";
    std::string gem_pelm_config_path = "assets/entities/gems/configs/{0}.asset";
    std::string app_save_folder = "Save";
    std::string local_vorlin_preview_save_folder = "Vorlin/Preview";
    std::string local_vorlin_player_save_folder = "Vorlin/Player";
    std::string vorlin_preview_file_name = "{0}.jpg";
    std::string vorlin_by_numbers_file_name = "{0}.jpg";

    // A new gem's flight to its gauge, and the bump on its arrival.
    float newGemAnimationDuration = 1;
    Ease newGemAnimationEase = Ease::InOutSine;
    float newGemAnimationDelay = 0.15f;
    Ease newGemAnimationRotationEase = Ease::OutQuad;
    int newGameAnimationRotationRotationCount = 2;
    Vec2 newGemAnimationInfluencePointOffset{-400, 200};
    float influencePointOffsetScaleMin = 0.5f;
    float influencePointOffsetScaleMax = 1;
    float levelScaleAnimationFactor = 1.5f;
    float levelScaleAnimationDuration = 0.25f;
    float levelScaleBackAnimationDuration = 0.15f;
    Ease levelScaleAnimationEase = Ease::InSine;

    // Lists and grids.
    /// The length of the library's list of new pictures.
    int newVorlinCount = 20;
    float CategoryGridHeaderSeparatorHeight = 20;
    float CategoryGridHeaderHeight = 70;
    float categoryGridRevealDuration = 1;
    /// The height of a cell's index label, as a fraction of the cell's.
    float IndexRatioInCell() const { return Read(indexRatioInCell_); }

    // The recap of collected gems.
    std::string gemSingleCollectedMessage = "collected.one.gem";
    std::string gemMultipleCollectedMessage = "collected.multiple.gems";
    Insets recapPopupTextMargin{.left = 24, .bottom = 12, .right = 24, .top = 28};
    float recapPopupLogoHeight = 140;
    float recapPopupButtonTopMargin = 5;
    float recapPopupButtonBottomMargin = 5;
    /// A gem leaps out, lingers at the top of its arc, and dives.
    Engine::Curve recapPopupAnimationGemSpeedCurve{{0, 0, 0, 1.8f}, {0.5f, 0.42f, 0.35f, 0.35f}, {1, 1, 2.2f, 0}};
    float recapPopupAnimationMinDuration = 1.5f;
    float recapPopupAnimationMaxDuration = 2.1f;
    float recapPopupDefaultGemSize = 0.7f;
    float recapPopupMaxGemSize = 1.5f;
    float recapPopupGenerationDuration = 0.2f;
    float RecapPopupButtonFontSize() const { return Read(recapPopupButtonFontSize_); }

    // Account views.
    std::string registrationViewTitle = "registration";
    std::string registrationPasswordPlaceholderText = "registration.password.placeholder";
    std::string registrationEmailPlaceholderText = "registration.email.placeholder";
    std::string registrationButtonText = "register";
    std::string loginViewTitle = "login";
    std::string loginPasswordPlaceholderText = "login.password.placeholder";
    std::string loginEmailPlaceholderText = "login.email.placeholder";
    std::string loginButtonText = "login";

    // Buttons.
    Vec2 oblongButtonDefaultSize{120, 50};
    float iconHeightRatioForRoundIcon = 0.1f;
    float iconHeightRatioForSquareIcon = 0.2f;

    // Confirmations.
    ConfirmationData deleteConfirmationData;
    ConfirmationData restartConfirmationData;
    ConfirmationData deleteAccountConfirmationData;
    ConfirmationData resetPasswordConfirmationData;
    float confirmationTitleZoneHeight = 50;
    float confirmationSubTitleZoneHeight = 60;
    float confirmationButtonSpacingFromContainer = 20;
    float confirmationInterButtonSpacing = 10;
    float confirmationBottomSeparatorMargin = 5;

    // The loading screen.
    float LoadingTitleHeightRatio() const { return Read(loadingTitleHeightRatio_); }
    float LoadingIconWidthRatio() const { return Read(loadingIconWidthRatio_); }
    Vec2 loadingIconShadowOffsetRatio{0, 0};

private:
    GenericConfigEntry<float> popupMaxWidth_;
    GenericConfigEntry<float> popupRelativeWidth_;
    GenericConfigEntry<float> popupWidthHeightRatio_;
    Vec2 crossMargin_{15, 21};
    GenericConfigEntry<bool> useSafeArea_;
    GenericConfigEntry<float> tabBarItemHeight_;
    GenericConfigEntry<float> messageMaxFontSize_;
    GenericConfigEntry<float> indexRatioInCell_;
    GenericConfigEntry<float> recapPopupButtonFontSize_;
    GenericConfigEntry<float> loadingTitleHeightRatio_;
    GenericConfigEntry<float> loadingIconWidthRatio_;
};

}  // namespace Pelmar::Vorlin
