/*
 * Builds the contact form and drives its states: idle, sending and failed. Build() creates the
 * widgets and keeps pointers to them, Init() sets the idle state, fills in the texts and wires the
 * events, and the layout methods give the widgets their places. Button clicks are only passed on
 * as events, and the owner answers with ShowSending() or ShowFailure(). Both go through
 * SetSending() and then lay the form out again, because the error banner takes up room above the
 * fields only while it is active.
 */
#include "app/screens/contact/ContactView.hpp"

#include <algorithm>

#include "app/data/fonts/TextExtensions.hpp"
#include "app/screens/contact/ContactConfig.hpp"
#include "app/screens/popups/PopupSheet.hpp"
#include "core/localisation/LocalizationManager.hpp"
#include "engine/interface/canvas/CanvasGroup.hpp"
#include "engine/interface/canvas/RectMask.hpp"
#include "engine/text/editing/InputField.hpp"
#include "engine/tweens/Tweens.hpp"
#include "ui/buttons/BetterButton.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::Vorlin {
namespace {

// The send button's alpha while at least one field is empty.
constexpr float kDisabledSendAlpha = 0.35f;
constexpr float kSpinnerTurnSeconds = 0.9f;
constexpr float kErrorBannerHeight = 56;

// Nests the text and its placeholder in a masked group inset from the panel, so that long input is
// clipped at the margins instead of running over the panel's edge. The input component comes last
// because it is handed both labels.
Engine::InputField& AddContactField(Engine::LayoutRect& sheet, std::string name,
                                    Engine::InputField::LineType lineType) {
    using namespace UI;
    constexpr Insets kTextMargins{16, 14, 16, 14};
    auto& field = Make::TouchArea(sheet, std::move(name), Frame::At(Anchor::kTop));
    Make::Panel(field, "Panel", Frame::Fill());
    auto& mask = Make::Group(field, "Mask", Frame::Fill(kTextMargins)).Owner().AddComponent<Engine::RectMask>();
    mask.SetPadding(Insets::All(-4));
    auto& placeholder = Make::Text(mask, "Placeholder", Frame::Fill(), Theme::kCaption);
    placeholder.SetAlpha(0.7f);
    auto& text = Make::Text(mask, "Text", Frame::Fill(), Theme::kBody);
    auto& input = field.Owner().AddComponent<Engine::InputField>(text, placeholder, lineType);
    input.SetCaretColor(Theme::kPink);
    return input;
}

}  // namespace

ContactView& ContactView::Build() {
    using namespace UI;
    auto& view = BuildRoot<ContactView>();
    view.popupContainer_ = &PopupSheet::AddTo(view);
    auto& sheet = view.popupContainer_->Content();
    const Vec2 buttonSize{Facade::ContactConfig().ButtonSize()};

    // The band starts with no height; LayOutTitleBar() gives it its height and top margin. The
    // same goes for the border below.
    auto& bar = *(view.titleContainer_ = &Make::Group(sheet, "TitleContainer", Frame::TopBand(0)));
    view.btnClose_ = &Make::Embed(bar, Frame::At(Anchor::kLeft, buttonSize), BetterButton::BuildRound("icons/close"));
    view.titleText_ = &Make::Text(bar, "Title", Frame::Fill(), Theme::kTitle.Colored(Theme::kDeepPink));
    view.titleText_->SetWordWrap(false);
    view.btnSend_ = &Make::Embed(bar, Frame::At(Anchor::kRight, buttonSize),
                                 BetterButton::BuildRound("contact/send", Color::White(), Theme::kDeepPink));
    // UpdateSendingAutorization() fetches this group without a null check, so it must be added
    // here, before Init() runs.
    view.btnSend_->Owner().AddComponent<Engine::CanvasGroup>();
    auto& sendFace = view.btnSend_->TargetGraphic()->Owner();
    // The child is looked up by the picture name given to BuildRound() above, and the result is
    // used unchecked, so the two strings must stay the same. The spinner goes on the same face,
    // which lets SetSending() swap one picture for the other in place.
    view.sendIcon_ = sendFace.FindChild("contact/send")->GetComponent<Engine::Image>();
    view.spinner_ = &Make::Picture(sendFace, "contact/spinner", Frame::At(Anchor::kCenter, {26, 26}));
    view.border_ = &Make::Block(sheet, "Border", Frame::TopBand(0), Theme::kHollow);

    view.errorBanner_ = &Make::Panel(sheet, "Error", Frame::At(Anchor::kTop), Theme::kAlert);
    view.errorText_ = &Make::Text(view.errorBanner_, "Text", Frame::Fill({16, 6, 16, 6}),
                                  Theme::kBody.Sized(16).Colored(Color::White()));

    view.emailForm_ = &AddContactField(sheet, "EmailForm", Engine::InputField::LineType::SingleLine);
    view.emailForm_->SetContentType(Engine::InputField::ContentType::EmailAddress);
    view.emailTipsText_ =
        &Make::Text(sheet, "EmailTips", Frame::At(Anchor::kTop), Theme::kCaption, Engine::TextAlignment::Left);
    view.emailTipsText_->SetAutoSize(false);
    view.contentForm_ = &AddContactField(sheet, "ContentForm", Engine::InputField::LineType::MultiLine);
    return view;
}

// The banner is hidden first, so that the first layout puts the e-mail field right under the title
// bar. SetSending(false) also sets the send button's state from the fields' current text.
void ContactView::Init() {
    errorBanner_->Owner().SetActive(false);
    SetSending(false);
    SetTexts();

    btnClose_->OnClick.Subscribe(*this, [this] { OnCloseButtonClicked.Raise(); });
    // The texts are read at the moment of the click, so listeners get what the fields hold then.
    btnSend_->OnClick.Subscribe(*this, [this] { OnSendButtonClicked.Raise(emailForm_->Text(), contentForm_->Text()); });
    for (Engine::InputField* field : {emailForm_, contentForm_}) {
        field->ValueChanged.Subscribe(*this, [this](const std::string&) { UpdateSendingAutorization(); });
    }
    UIView::Init();
}

void ContactView::SetTexts() {
    const ContactConfig& config = Facade::ContactConfig();
    SetLocalizedContent(*titleText_, config.formTitleLocKey, FontStyle::ScriptLargeOutline);
    SetLocalizedContent(emailForm_->Placeholder(), config.emailPlaceholderLocKey, FontStyle::LinealMediumShadow);
    SetLocalizedContent(*emailTipsText_, config.emailTipsLocKey, FontStyle::LinealMediumShadow);
    SetLocalizedContent(contentForm_->Placeholder(), config.textPlaceholderLocKey, FontStyle::LinealMediumShadow);
    // What the user types has no text key, so these two calls pass a font style alone.
    SetLocalizedContent(emailForm_->TextComponent(), FontStyle::LinealRegularSimple);
    SetLocalizedContent(contentForm_->TextComponent(), FontStyle::LinealRegularSimple);

    // Both fields share the font, which takes a given fallback only once however often the form is opened.
    if (Loc::LocalizationManager::CurrentLanguageSystemFonts().empty()) return;
    if (const auto systemFont = Loc::LocalizationManager::CurrentLanguageSystemFont()) {
        emailForm_->TextComponent().GetFont()->AddFallback(*systemFont);
    }
}

// This is the rect of the whole sheet, not of its Content(), in which Build() places the widgets.
// The controller moves it to slide the form in and out.
Engine::LayoutRect& ContactView::PopupContainer() const {
    return popupContainer_->GetLayoutRect();
}

// Nothing is trimmed or checked for form: a single space counts as filled.
bool ContactView::AreFormsValid() const {
    return !emailForm_->Text().empty() && !contentForm_->Text().empty();
}

void ContactView::ShowSending() {
    SetSending(true);
    // The banner of an earlier failure goes before the layout runs, so that the fields move back
    // up.
    errorBanner_->Owner().SetActive(false);
    SetLayout();
}

void ContactView::ShowFailure(std::string_view errorKey) {
    SetSending(false);
    SetLocalizedContent(*errorText_, errorKey, FontStyle::LinealMediumShadow);
    // LayOutForm() asks whether the banner is active, so it must be switched on before
    // SetLayout(), or it would cover the e-mail field.
    errorBanner_->Owner().SetActive(true);
    SetLayout();
    // An answer can come at once, and must not look like the last one still standing.
    Tweens::Complete(errorBanner_->GetTransform());
    Tweens::ShakeRotation(errorBanner_->GetTransform(), {.degrees = 2}, 0.4f);
}

void ContactView::SetSending(bool sending) {
    isSending_ = sending;
    emailForm_->SetInteractable(!sending);
    contentForm_->SetInteractable(!sending);
    sendIcon_->SetEnabled(!sending);
    spinner_->SetEnabled(sending);
    // The turn repeats without end, so it has to be killed here when sending stops. Killing it
    // before a start as well keeps two rotations from running on the same transform.
    Tweens::Kill(spinner_->GetTransform());
    if (sending) {
        // Linear easing keeps the speed even where one turn joins the next: 360 degrees in 0.9
        // seconds is 400 degrees a second.
        Tweens::RotateBy(spinner_->GetTransform(), -360, kSpinnerTurnSeconds)
            .SetEase(Ease::Linear)
            .SetLoops(kEndlessLoops);
    }
    UpdateSendingAutorization();
}

// The two settings differ on purpose. With an empty field the button is inert and faded to 0.35;
// while sending with both fields filled it is inert but keeps full alpha, so the spinner on it
// stays clear.
void ContactView::UpdateSendingAutorization() {
    btnSend_->SetInteractable(AreFormsValid() && !isSending_);
    btnSend_->Owner().GetComponent<Engine::CanvasGroup>()->SetAlpha(AreFormsValid() ? 1 : kDisabledSendAlpha);
}

// The sheet is laid out first, as it yields the margins for the rest. The title bar comes next,
// because the form is stacked beneath it.
void ContactView::SetLayout() {
    const auto [top, bottom] = popupContainer_->SetLayout();
    LayOutTitleBar(top);
    LayOutForm(bottom);
}

void ContactView::LayOutTitleBar(float topMargin) {
    using namespace Extensions;
    const ContactConfig& config = Facade::ContactConfig();
    const float sideMargin = Facade::MainConfig().CrossMargin().x;

    SetTopMargin(titleContainer_, topMargin);
    SetHeight(titleContainer_, Facade::MainConfig().CategoryGridHeaderHeight);
    SetLeftMargin(btnClose_, sideMargin);
    SetRightMargin(btnSend_, sideMargin);
    titleText_->SetFontSize(config.policeMainTitleRatio * config.PoliceSize());
    // The title keeps clear of both buttons: with a side margin of 20 and a close button 50 wide,
    // it starts 70 from the left.
    titleText_->GetLayoutRect().Stretch({.left = sideMargin + Width(btnClose_), .right = sideMargin + Width(btnSend_)});

    SetHeight(border_, config.BorderHeight());
    SetUnder(border_, titleContainer_, 0);
}

void ContactView::LayOutForm(float bottomMargin) {
    using namespace Extensions;
    const ContactConfig& config = Facade::ContactConfig();
    const Vec2 sheet = PopupContainer().Size();
    // On a sheet of 400 by 600 with a ratio of 0.05, the padding is 20 and the fields are 360
    // wide.
    const float padding = std::min(sheet.x, sheet.y) * config.PopupPaddingRatio();
    const float width = sheet.x - 2 * padding;
    const float fieldFontSize = config.policeFormRatio * config.PoliceSize();

    SetSize(errorBanner_, width, kErrorBannerHeight);
    SetUnder(errorBanner_, titleContainer_, config.MiddleVerticalSpacing());

    emailForm_->SetFontSize(fieldFontSize);
    SetSize(emailForm_, width, emailForm_->PreferredHeight());
    const bool showsError = errorBanner_->Owner().ActiveSelf();
    // The e-mail field hangs from the banner when there is one, otherwise from the title bar. Each
    // later widget is placed from the one above, so the order of these steps matters.
    SetUnder(emailForm_, showsError ? &errorBanner_->GetLayoutRect() : titleContainer_, config.MiddleVerticalSpacing());

    emailTipsText_->SetFontSize(config.policeSubstitleRatio * config.PoliceSize());
    // The width is set before the height is read, since the height of wrapped text depends on it.
    SetWidth(emailTipsText_, width - 2 * config.emailFormMargin);
    SetHeight(emailTipsText_, emailTipsText_->PreferredHeight());
    SetUnder(emailTipsText_, emailForm_, config.SmallVerticalSpacing());

    contentForm_->SetFontSize(fieldFontSize);
    // The message field takes the height that is left below the hint. Its bottom inset is the
    // larger of the two values: with a padding of 20, a margin of 34 gives 34 and a margin of 0
    // gives 20.
    contentForm_->GetLayoutRect().Stretch(
        {padding, std::max(padding, bottomMargin), padding,
         GetDistanceFromTopToObjectBottom(emailTipsText_) + config.BigVerticalSpacing()});
}

}  // namespace Pelmar::Vorlin
