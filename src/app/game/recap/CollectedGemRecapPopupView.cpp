/*
 * Builds and lays out the recap popup, then plays the flight of its gems to a target point.
 * `SetGemCount` stores the number that the text, the badge and the later animation share, and it
 * belongs before `SetLayout`, which measures the text. The animation releases one icon at a time
 * from the badge, along a random curve. A counter of flights still to land ties the landings
 * together, and the last one runs the end callback.
 */
#include "app/game/recap/CollectedGemRecapPopupView.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

#include "app/data/components/NewGemIcon.hpp"
#include "app/data/config/Facade.hpp"
#include "app/data/feedback/AudioManagerExtensions.hpp"
#include "app/data/fonts/TextExtensions.hpp"
#include "app/data/gemdex/GemdexLevelManager.hpp"
#include "app/data/messages/CollectedGemCountMessage.hpp"
#include "app/game/gemcard/GemRadiance.hpp"
#include "app/game/gemcard/PopupFrame.hpp"
#include "core/localisation/LocalisationPackageExtensions.hpp"
#include "core/messaging/MessageBus.hpp"
#include "core/utility/StringUtilityExtensions.hpp"
#include "engine/culture/Clock.hpp"
#include "engine/data/Random.hpp"
#include "engine/interface/canvas/RectMask.hpp"
#include "engine/particles/InterfaceParticles.hpp"
#include "engine/tweens/Tweens.hpp"
#include "ui/buttons/PelmarButton.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/theme/Make.hpp"
#include "ui/widgets/Badge.hpp"

namespace Pelmar::Vorlin {
namespace {

constexpr float kBadgeSwellSeconds = 0.03f;
constexpr float kBadgeSettleSeconds = 0.04f;
constexpr int kFlightPathResolution = 15;
/// Where an icon is largest, as shares of the way to the top of its arc.
constexpr Vec2 kInfluenceShare{0.3f, 0.8f};

}  // namespace

CollectedGemRecapPopupView& CollectedGemRecapPopupView::Build() {
    using namespace UI;
    constexpr float kRim = 7;
    auto& view = BuildRoot<CollectedGemRecapPopupView>();
    auto& container = PopupFrame::AddTo(view);
    view.popupContainer_ = &container;

    auto& face = Make::Group(container, "Face", Frame::Fill(Insets::All(kRim)));
    // The face lies `kRim` inside the container, so its radius is smaller by the same amount and
    // the two rounded corners stay concentric.
    face.Owner().AddComponent<Engine::RectMask>(Theme::kPopupRadius - kRim);
    Make::Block(face, "Wash", Frame::Fill(), Theme::kBlush.WithAlpha(0.7f));
    GemRadiance::AddTo(face, Frame::At(Anchor::kCenter, {400, 400}, {0, -12}));

    view.gemCountText_ =
        &Make::Text(container, "Text", Frame::At(Anchor::kTop), Theme::kTitle.Colored(Theme::kDeepPink));
    // Without word wrap, lines break just where the string itself has a break.
    view.gemCountText_->SetWordWrap(false);
    view.logo_ = &Make::Picture(container, "gemcard/casket", Frame::At(Anchor::kTop)).GetLayoutRect();
    GemRadiance::AddSparkles(view.logo_, 110, 7).Systems().front()->main.playOnEnable = true;

    const Vec2 corner{0.9f, 0.82f};
    // Both anchors are the same point of the logo, 90% along its width and 82% along its height,
    // so the badge keeps its own size and follows when `SetLayout` resizes the logo.
    view.badge_ = &Make::Embed(view.logo_, Frame{corner, corner, Anchor::kCenter, {0, 0}, {40, 40}}, Badge::Build());
    view.badge_->fontSize = 26;
    view.badge_->minLenght = 40;
    view.mainButton_ = &Make::Embed(container, Frame::TopBand(Theme::kButtonHeight, 0, 30), PelmarButton::Build());
    view.newGemIconPrefab_ = Engine::Template<NewGemIcon>(NewGemIcon::Build);
    return view;
}

void CollectedGemRecapPopupView::Init() {
    UIView::Init();
    mainButton_->OnClick.Subscribe(*this, [this] {
        if (selectionDelegate) selectionDelegate->Validate();
    });
    // `BumpBadge` and `PopGem` dereference this pointer, so `Init` has to run before the
    // animation.
    badgeRect_ = &badge_->GetLayoutRect();
}

// A count of 1 has a message of its own; other counts are filled into the plural message.
void CollectedGemRecapPopupView::SetGemCount(int collectedGemCount) {
    const auto& config = Facade::MainConfig();
    gemCountFromLastRecap_ = collectedGemCount;
    badge_->SetValue(collectedGemCount);
    const std::string text = collectedGemCount == 1
                                 ? Loc::Localized(config.gemSingleCollectedMessage)
                                 : Loc::Localized(config.gemMultipleCollectedMessage, collectedGemCount);
    gemCountText_->SetText(Utility::StringUtilityExtensions::CleanCut(text, 1));
}

// Works from top to bottom, because each part is placed under the one before: text, logo, button.
// The text gets its width, font size and font before its preferred height is read, and the
// container is stretched last, once the button has its place.
void CollectedGemRecapPopupView::SetLayout() {
    using namespace Extensions;
    const auto& config = Facade::MainConfig();
    const auto& margin = config.recapPopupTextMargin;
    const float width = PopupFrame::WidthIn(*this);
    SetWidth(popupContainer_, width);

    SetTopMargin(gemCountText_, margin.top);
    SetWidth(gemCountText_, width - margin.left - margin.right);
    gemCountText_->SetFontSize(config.RecapPopupButtonFontSize());
    SetLocalizedContent(*gemCountText_, FontStyle::ScriptThinOutline);
    SetHeight(gemCountText_, gemCountText_->PreferredHeight());

    SetUnder(logo_, gemCountText_, margin.bottom);
    SetSize(logo_, Vec2{config.recapPopupLogoHeight});

    SetUnder(mainButton_, logo_, config.recapPopupButtonTopMargin);
    SetHeight(mainButton_, config.oblongButtonDefaultSize.y);
    SetLocalizedContent(*mainButton_, "collect.your.gem", FontStyle::ScriptShadow);
    SetLocalizedContent(badge_->Label(), FontStyle::LinealMediumShadow);
    ExpandHeightUnderChild(popupContainer_, mainButton_, config.recapPopupButtonBottomMargin);
}

// The count must be above 0, because the end callback is reached from a landing. Departures are
// spread evenly: 4 gems in 2 seconds leave at 0, 0.5, 1 and 1.5, while the badge shows 3, 2, 1 and
// 0. `onAllGemPoppedCallback` follows at 2, one interval after the last departure.
void CollectedGemRecapPopupView::AnimateWithCollectedGem(std::function<void()> onAllGemPoppedCallback,
                                                         std::function<void()> endCallback) {
    const int count = gemCountFromLastRecap_;
    const float duration = Facade::MainConfig().recapPopupGenerationDuration;
    const Sequence sequence =
        Tweens::NewSequence(*this).OnStart([] { AudioManagerExtensions::Play(AudioEventID::CollectGemCard); });
    for (int i = 0; i < count; ++i) {
        const float time = static_cast<float>(i) * duration / static_cast<float>(count);
        // Each flight draws its curve as it leaves, from the clock of that moment.
        sequence
            .InsertCallback(time,
                            [this, left = count - 1 - i] {
                                badge_->SetValue(left);
                                PopGem();
                            })
            .Insert(time, BumpBadge());
    }
    // Set to the full number up front rather than raised at each departure. Otherwise a gem that
    // lands before the next one leaves could bring the counter to 0 and end the animation early.
    remainingAnimationCount_ = count;
    endCallback_ = std::move(endCallback);
    sequence.InsertCallback(duration, std::move(onAllGemPoppedCallback));
}

// One bump lasts 0.07 seconds in all, so bumps overlap when gems leave faster than that, for
// instance 40 gems in 2 seconds, which is one every 0.05.
Sequence CollectedGemRecapPopupView::BumpBadge() {
    const auto& config = Facade::MainConfig();
    const Ease ease = config.levelScaleAnimationEase;
    return Tweens::NewSequence(*this)
        .Append(Tweens::Scale(*badgeRect_, config.levelScaleAnimationFactor, kBadgeSwellSeconds).SetEase(ease))
        .Append(Tweens::Scale(*badgeRect_, 1, kBadgeSettleSeconds).SetEase(ease));
}

void CollectedGemRecapPopupView::PopGem() {
    namespace Random = Engine::Random;
    const auto& config = Facade::MainConfig();
    const std::int64_t sinceMidnight = Engine::Clock::Now().TimeOfDay().milliseconds;
    // The seed is the millisecond within the current second: 45296789 since midnight gives 789.
    // Gems that leave on the same value get the same angle, radius and duration.
    Random::Seed(static_cast<std::uint32_t>(sinceMidnight % Engine::TimeSpan::kMillisecondsPerSecond));
    const float angle = Random::Value() * std::numbers::pi_v<float>;
    // Between a quarter and a third of the view's width: 90 to 120 for a width of 360.
    const float radius = Random::Range(Extensions::Width(this) / 3, Extensions::Width(this) / 4);
    const float duration = Random::Range(config.recapPopupAnimationMinDuration, config.recapPopupAnimationMaxDuration);

    // Up to a point of the half circle over the badge, and from there down to the target.
    const Vec2 start = badgeRect_->Position();
    const Vec2 offset = Vec2{std::cos(angle), std::sin(angle)} * radius;
    const Vec2 top = start + offset;
    // Scales the two axes separately: an offset of (100, 50) puts this point at (30, 40) from the
    // start.
    const Vec2 influence = start + offset * kInfluenceShare;
    const Vec2 tangent{offset.x, (offset.y - start.y) / 3};
    Engine::Path path(kFlightPathResolution);
    // The control points on either side of `top` are opposite by the same tangent, so the icon
    // passes from one curve to the next without a kink.
    path.CurveTo(influence, top - tangent, top).CurveTo(top + tangent, targetPoint_ + offset, targetPoint_);

    NewGemIcon& icon = newGemIconPrefab_.Instantiate();
    Engine::Transform& transform = icon.GetTransform();
    // The parent is the view, not the popup container, so the icons keep flying when the container
    // slides away and is switched off.
    transform.SetParent(&GetTransform());
    transform.SetPosition(start);
    transform.SetLocalScale(config.recapPopupDefaultGemSize);
    icon.Hide();

    const auto swell = [&transform, &config, influence, radius] {
        // 1 at the influence point, 0 at a distance of `radius` and negative beyond it; the
        // maximum below keeps the icon from shrinking under its default size. With a default of
        // 0.5, a maximum of 2 and a radius of 100, distances of 0, 50 and 90 give 2, 1 and 0.5.
        const float nearness = 1 - Distance(transform.Position(), influence) / radius;
        transform.SetLocalScale(std::max(config.recapPopupDefaultGemSize, nearness * config.recapPopupMaxGemSize));
    };
    // The sign follows the side to which the icon flies: two turns are -720 degrees to the left
    // and 720 to the right. An offset of exactly 0 counts as right.
    const float degrees = (offset.x < 0 ? -360.f : 360.f) * config.newGameAnimationRotationRotationCount;
    const Engine::Curve& speed = config.recapPopupAnimationGemSpeedCurve;
    Tweens::NewSequence(icon)
        .OnStart([&icon] { icon.Show(); })
        .Append(Tweens::MoveAlong(transform, std::move(path), duration).SetEase(speed).OnUpdate(swell))
        .Join(Tweens::RotateBy(transform, degrees, duration).SetEase(speed))
        .OnComplete([this, &icon] { OnGemAnimationCompleted(icon); });
}

void CollectedGemRecapPopupView::OnGemAnimationCompleted(NewGemIcon& icon) {
    icon.StopAndDestroy();
    --remainingAnimationCount_;
    const int queued = static_cast<int>(GemdexLevelManager::Instance().NewIds().size());
    // Gems still in the air are left out of the announced number. With 5 new ids and 3 flights,
    // the landings announce 3, 4 and 5.
    MessageBus::Send(CollectedGemCountMessage(queued - remainingAnimationCount_));
    // The member is emptied before the call, so the callback runs once, and a new animation
    // started from it can store its own end callback.
    if (remainingAnimationCount_ == 0 && endCallback_) std::exchange(endCallback_, {})();
}

}  // namespace Pelmar::Vorlin
