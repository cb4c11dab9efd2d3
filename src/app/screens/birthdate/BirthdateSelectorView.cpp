/*
 * Shows a day wheel and a month wheel and, when the button is pressed, asks the delegate whether
 * the chosen date has a gem. If so, a ring on the button fills up and the delegate is then told to
 * present the gem; if not, the press is only logged. Build makes the parts, and Init sets the
 * wheels to today and connects the button.
 */
#include "app/screens/birthdate/BirthdateSelectorView.hpp"

#include "app/data/analytics/AnalyticsManager.hpp"
#include "app/data/analytics/BoolExtensions.hpp"
#include "app/data/feedback/AudioManagerExtensions.hpp"
#include "app/data/fonts/TextExtensions.hpp"
#include "app/screens/birthdate/DateContainers.hpp"
#include "core/device/DeviceUtility.hpp"
#include "engine/culture/Clock.hpp"
#include "engine/tweens/Tweens.hpp"
#include "ui/animation/UIAnimationExtension.hpp"
#include "ui/buttons/BetterButton.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::Vorlin {
namespace {

// Names the filling tween, so that AnimateClosing can stop it by itself.
constexpr std::string_view kFillingTweenId = "FillingCircle";
constexpr Vec2 kWheelSize{344, 80};

}  // namespace

BirthdateSelectorView& BirthdateSelectorView::Build() {
    using namespace UI;
    auto& view = BuildRoot<BirthdateSelectorView>();
    const auto centered = [](Vec2 size, float y) { return Frame::At(Anchor::kCenter, size, {0, y}); };

    Make::Picture(view, "birthdate/cake", centered({140, 140}, 210));
    auto& title = Make::Text(view, "Title", centered({330, 60}, 104), Theme::kTitle.Colored(Theme::kDeepPink));
    title.SetWordWrap(false);
    SetLocalizedContent(title, "birthdate.title", FontStyle::ScriptLargeOutline);

    view.dayContainer_ = &Make::Embed(view, centered(kWheelSize, 14), DayContainer::Build());
    view.monthContainer_ = &Make::Embed(view, centered(kWheelSize, -82), MonthContainer::Build());

    view.validateButton_ = &Make::Embed(view, centered({104, 104}, -208), BetterButton::BuildRound("icons/check"));
    auto& face = *view.validateButton_->TargetGraphic();
    // Two copies of the ring lie on each other: this pale one stays whole as the track, and the
    // pink one above it shows the progress.
    Make::Picture(face, "birthdate/ring", Frame::Fill(), Theme::kBlush);
    view.fillingCircleImage_ = &Make::Picture(face, "birthdate/ring", Frame::Fill(), Theme::kDeepPink);
    view.fillingCircleImage_->SetType(Engine::Image::Type::Filled);
    return view;
}

void BirthdateSelectorView::Init() {
    UIView::Init();
    // Taken once, so that day and month belong to the same date even if midnight passes in
    // between.
    const Engine::DateTime today = Engine::Clock::Today();
    dayContainer_->Init();
    dayContainer_->SetSelectedDay(today.Day());
    monthContainer_->Init();
    monthContainer_->SetSelectedMonth(today.Month());
    // At rest the ring is full; it is emptied only when a filling starts.
    fillingCircleImage_->SetFillAmount(1);
    validateButton_->OnClick.Subscribe(*this, [this] { OnValidate(); });
}

void BirthdateSelectorView::AnimateOpening(float duration, std::function<void()> callback) {
    using enum UI::UIAnimationPosition;
    using UI::UIAnimationExtension::AnimateAnchorFrom;
    // The joined tweens run alongside the first, so everything is in place after one duration, not
    // three, and the callback runs then.
    Tweens::NewSequence(*this)
        .Append(AnimateAnchorFrom(dayContainer_->GetLayoutRect(), OffscreenRight, duration, Ease::OutCubic))
        .Join(AnimateAnchorFrom(monthContainer_->GetLayoutRect(), OffscreenLeft, duration, Ease::OutCubic))
        .Join(AnimateAnchorFrom(validateButton_->GetLayoutRect(), OffscreenBottom, duration, Ease::OutBack))
        .OnComplete(std::move(callback));
}

void BirthdateSelectorView::AnimateClosing(float duration, std::function<void()> callback) {
    using enum UI::UIAnimationPosition;
    using UI::UIAnimationExtension::AnimateAnchorTo;
    // Without this, a ring that fills up during the closing would still present the gem.
    Tweens::Kill({*this, kFillingTweenId});
    Tweens::NewSequence(*this)
        .Append(AnimateAnchorTo(dayContainer_->GetLayoutRect(), OffscreenRight, duration, Ease::InCubic))
        .Join(AnimateAnchorTo(monthContainer_->GetLayoutRect(), OffscreenLeft, duration, Ease::InCubic))
        .Join(AnimateAnchorTo(validateButton_->GetLayoutRect(), OffscreenBottom, duration, Ease::InBack))
        .OnComplete(std::move(callback));
}

void BirthdateSelectorView::OnValidate() {
    // A press during the filling could otherwise look up another date and start a second tween on
    // the same ring.
    if (progressiveFillInProgress_) return;
    DeviceUtility::PlayHapticFeedback();
    // More than a question: the delegate also keeps the gem it finds, and PresentBirthdateGem
    // later shows that one.
    const bool found =
        birthdayGemDelegate->TryComputeBirthdateGemInfosFromDate(dayContainer_->GetDay(), monthContainer_->GetMonth());
    AnalyticsManager::LogEvent("birthstone_date_picked", "date_found", BoolExtensions::ToLong(found));
    if (found) StartProgressiveFill();
}

void BirthdateSelectorView::StartProgressiveFill() {
    AudioManagerExtensions::Play(AudioEventID::DiscoverPrice);
    progressiveFillInProgress_ = true;
    fillingCircleImage_->SetFillAmount(0);
    // The ease starts slowly: after one of the two seconds only about 29 percent of the ring is
    // filled.
    Tweens::Value(*this, 0.f, 1, fillingDuration_, [this](float fill) { fillingCircleImage_->SetFillAmount(fill); })
        .SetEase(Ease::InSine)
        .SetId(kFillingTweenId)
        .OnComplete([this] {
            // Cleared before the gem is presented, so that the button works again when the player
            // comes back to the picker.
            progressiveFillInProgress_ = false;
            birthdayGemDelegate->PresentBirthdateGem();
        });
}

}  // namespace Pelmar::Vorlin
