/*
 * Shows a message popup either in explicit colours or in a category's colour over a downloaded
 * banner. The constructors only store values; ViewDidLoad hands them to the view. For a category
 * the pattern follows later, once a routine has fetched the image and a worker has decoded it. The
 * button leads to Close, which answers the awaiter if there is one and otherwise dismisses the
 * popup.
 */
#include "app/screens/popups/InfoPopupViewController.hpp"

#include <fmt/core.h>

#include "app/data/categories/VorlinCategory.hpp"
#include "app/data/config/BuildConfig.hpp"
#include "app/screens/popups/InfoPopupView.hpp"
#include "core/localisation/LocalisationPackageExtensions.hpp"
#include "engine/graphics/Texture.hpp"
#include "engine/images/ImageCodec.hpp"
#include "engine/network/WebRequest.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/tasks/Workers.hpp"
#include "ui/animation/UIAnimationExtension.hpp"
#include "ui/presentation/BlurPresentationController.hpp"
#include "ui/theme/Theme.hpp"
#include "ui/views/UIFactory.hpp"

namespace Pelmar::Vorlin {
namespace {

// One colour serves the text and both ends of the gradient, so the button looks plain. The null
// texture leaves the view's own tile in place, tinted with kPaper.
InfoPopupViewController& CreatePreset(std::string_view messageKey, Color color, std::function<void()> onValidation) {
    return UI::UIViewController::Create<InfoPopupViewController>(
        messageKey, color, color, color, UI::Theme::kPaper, FontStyle::ScriptThinOutline, FontStyle::ScriptThinOutline,
        nullptr, std::move(onValidation));
}

}  // namespace

InfoPopupViewController& InfoPopupViewController::Info(std::string_view message_key, Callback onValidation) {
    return CreatePreset(message_key, UI::Theme::kInfo, std::move(onValidation));
}

InfoPopupViewController& InfoPopupViewController::Alert(std::string_view message_key, Callback onValidation) {
    return CreatePreset(message_key, UI::Theme::kWarning, std::move(onValidation));
}

// Setting `categoryID_` is what later makes ViewDidLoad download the banner. `topColor_` and
// `bottomColor_` copy `textColor_`, which works only while the class declares `textColor_` before
// them, since members are initialised in the order of declaration.
InfoPopupViewController::InfoPopupViewController(std::string message, const VorlinCategory& category,
                                                 Callback onValidation)
    : message_(std::move(message)),
      messageFontStyle_(FontStyle::ScriptThinOutline),
      buttonFontStyle_(FontStyle::ScriptShadow),
      categoryID_(category.id),
      textColor_(category.GetColor()),
      backgroundColor_(Color::White()),
      topColor_(textColor_),
      bottomColor_(textColor_),
      onValidation_(std::move(onValidation)) {
    transitioningDelegate = this;
    // Only a category popup gets these slides; the other constructor leaves the inherited
    // animations as they are.
    showAnimation_ = [this](Callback callback) { ShowPopup(std::move(callback)); };
    hideAnimation_ = [this](Callback callback) { HidePopup(std::move(callback)); };
}

// The key is translated once, here, so a later change of language does not reach the message.
// `categoryID_` stays empty, which selects `texture_` in ViewDidLoad.
InfoPopupViewController::InfoPopupViewController(std::string_view message_key, Color textColor, Color topColor,
                                                 Color bottomColor, Color backgroundColor, FontStyle messageFontStyle,
                                                 FontStyle buttonFontStyle, std::shared_ptr<Engine::Texture> texture,
                                                 Callback onValidation)
    : message_(Loc::Localized(message_key)),
      messageFontStyle_(messageFontStyle),
      buttonFontStyle_(buttonFontStyle),
      texture_(std::move(texture)),
      textColor_(textColor),
      backgroundColor_(backgroundColor),
      topColor_(topColor),
      bottomColor_(bottomColor),
      onValidation_(std::move(onValidation)) {
    transitioningDelegate = this;
}

void InfoPopupViewController::ViewDidLoad() {
    MainView().SetBackgroundActive(false);
    popupView_ = &UI::UIFactory::Create<InfoPopupView>();
    AddSubView(*popupView_);
    popupView_->SetMessage(message_);
    popupView_->SetColor(textColor_, topColor_, bottomColor_);
    popupView_->SetFontAssets(messageFontStyle_, buttonFontStyle_);
    popupView_->SetBackgroundColor(backgroundColor_);
    // The empty ID is the mark of explicit colours. `texture_` may be null there, in which case
    // SetPattern keeps the tile.
    categoryID_.empty() ? popupView_->SetPattern(texture_) : SetCategoryPattern(categoryID_);
    RegisterEvent();
}

void InfoPopupViewController::RegisterEvent() {
    popupView_->OnButtonClicked.Subscribe(*this, [this] { Close(); });
}

void InfoPopupViewController::SetCategoryPattern(std::string_view bannerCategoryID) {
    // The ID is copied into a string because the routine outlives this call: a view kept across
    // its first wait could point to freed characters.
    MainView().StartRoutine(GetBackgroundTexture(std::string(bannerCategoryID), [this](Engine::TexturePtr texture) {
        popupView_->SetPattern(std::move(texture));
    }));
}

// Runs in three stages: wait for the download, wait for the decoding, then call back with a
// texture. Each failure ends it early, and the card keeps the tile it was built with.
Routine InfoPopupViewController::GetBackgroundTexture(std::string bannerId, TextureCallback callback) {
    const std::string address =
        BuildConfig::Instance().ContentURL(fmt::format("banners/{}/background@3x.png", bannerId));
    Engine::WebRequest transfer(Engine::WebQuery{.url = address});
    co_await transfer;
    Engine::WebResponse& response = transfer.Response();
    if (!response.Succeeded()) {
        Log::Warning("{} {}", response.error, address);
        co_return;
    }
    // Decoding is left to a worker so that a large image does not hold up the interface. The bytes
    // are moved into the lambda, which then owns them and needs nothing from the routine's frame;
    // `response.body` must not be read after this.
    auto decoding = Engine::Workers::Run([file = std::move(response.body)]() -> Engine::TexturePtr {
        std::optional<Engine::Bitmap> pixels = Engine::ImageCodec::Decode(file);
        return pixels ? Engine::Texture::Create(std::move(*pixels)) : nullptr;
    });
    co_await decoding;
    // Null means that the download succeeded but its bytes could not be decoded, a case the check
    // of the response cannot catch.
    if (Engine::TexturePtr texture = decoding.Result()) {
        callback(std::move(texture));
    } else {
        Log::Warning("The banner background is no image: {}", address);
    }
}

UI::PresentationControllerPtr InfoPopupViewController::PresentationController(UIViewController& presented,
                                                                              UIViewController& presenting) {
    return std::make_unique<UI::BlurPresentationController>(presented, presenting, false, false);
}

// Exactly one side dismisses the popup. With an awaiter that is the awaiter's task, so Dismiss is
// not called here as well; without one, Dismiss takes `onValidation_` along.
void InfoPopupViewController::Close() {
    if (!validationAwaiter) return Dismiss(true, onValidation_);
    // The answer is always true, as the single button offers no way to refuse.
    validationAwaiter->OnAnswer(*this, true);
    if (onValidation_) onValidation_();
}

// OutBack runs a little past the middle and settles back, so the card seems to drop in and bounce.
void InfoPopupViewController::ShowPopup(Callback callback) {
    UI::UIAnimationExtension::AnimateAnchor(MainView().GetLayoutRect(), UI::UIAnimationPosition::OffscreenTop,
                                            UI::UIAnimationPosition::Middle, ShowAnimationDuration(), Ease::OutBack,
                                            std::move(callback));
}

// Unlike ShowPopup it names no starting position, only the target. InBack first pulls slightly the
// other way, mirroring the entrance.
void InfoPopupViewController::HidePopup(Callback callback) {
    UI::UIAnimationExtension::AnimateAnchorTo(MainView().GetLayoutRect(), UI::UIAnimationPosition::OffscreenTop,
                                              HideAnimationDuration(), Ease::InBack, std::move(callback));
}

// No awaiter is set on a popup presented this way, so Close dismisses it itself.
void UIViewControllerExtensions::PresentInfoPopup(UI::UIViewController& controller, std::string_view message_key,
                                                  UI::UIViewController::Callback onValidation) {
    controller.Present(InfoPopupViewController::Info(message_key, std::move(onValidation)), true);
}

void UIViewControllerExtensions::PresentAlertPopup(UI::UIViewController& controller, std::string_view message_key,
                                                   UI::UIViewController::Callback onValidation) {
    controller.Present(InfoPopupViewController::Alert(message_key, std::move(onValidation)), true);
}

}  // namespace Pelmar::Vorlin
