#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/data/fonts/FontStyle.hpp"
#include "app/data/messages/IValidationAwaiter.hpp"
#include "engine/routines/Routine.hpp"
#include "ui/screens/UIViewController.hpp"

namespace Pelmar::Engine {
class Texture;
}

namespace Pelmar::Vorlin {

class InfoPopupView;
class VorlinCategory;

/// A message on a card, which only its "ok" button closes. `onValidation` runs once the popup has gone or, when there
/// is an awaiter, right after the answer.
class InfoPopupViewController final : public UI::UIViewController, public UI::TransitioningDelegate {
public:
    /// Green and red-orange, ready to be presented.
    static InfoPopupViewController& Info(std::string_view message_key, Callback onValidation = {});
    static InfoPopupViewController& Alert(std::string_view message_key, Callback onValidation = {});

    /// In the category's colour, on the background of its banner. `message` is localised already.
    InfoPopupViewController(std::string message, const VorlinCategory& category, Callback onValidation = {});
    /// Without a texture the card keeps its own pattern.
    InfoPopupViewController(std::string_view message_key, Color textColor, Color topColor, Color bottomColor,
                            Color backgroundColor, FontStyle messageFontStyle, FontStyle buttonFontStyle,
                            std::shared_ptr<Engine::Texture> texture, Callback onValidation);

    /// Dismisses the popup when it is answered.
    Handle<IValidationAwaiter> validationAwaiter;

    UI::PresentationControllerPtr PresentationController(UIViewController& presented,
                                                         UIViewController& presenting) override;
    void Close();

private:
    void ViewDidLoad() override;
    void RegisterEvent();
    using TextureCallback = std::function<void(std::shared_ptr<Engine::Texture>)>;

    void SetCategoryPattern(std::string_view bannerCategoryID);
    /// Hosted by the main view, it ends with the popup. A failure is logged, and `callback` is not called.
    static Routine GetBackgroundTexture(std::string bannerId, TextureCallback callback);
    void ShowPopup(Callback callback);
    void HidePopup(Callback callback);

    Handle<InfoPopupView> popupView_;
    std::string message_;
    FontStyle messageFontStyle_;
    FontStyle buttonFontStyle_;
    /// Empty for explicit colours.
    std::string categoryID_;
    std::shared_ptr<Engine::Texture> texture_;
    Color textColor_;
    Color backgroundColor_;
    Color topColor_;
    Color bottomColor_;
    Callback onValidation_;
};

/// Presents the two presets over a screen, animated.
namespace UIViewControllerExtensions {

void PresentInfoPopup(UI::UIViewController& controller, std::string_view message_key,
                      UI::UIViewController::Callback onValidation = {});
void PresentAlertPopup(UI::UIViewController& controller, std::string_view message_key,
                       UI::UIViewController::Callback onValidation = {});

}  // namespace UIViewControllerExtensions
}  // namespace Pelmar::Vorlin
