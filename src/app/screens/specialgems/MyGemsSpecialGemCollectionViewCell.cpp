/*
 * Draws one card that changes its look with the state in its data. Build creates the parts for all
 * states once, Init connects the buttons, and SetData stores the data, colours the parts and lets
 * AdaptLayout show those that fit the state. Gems flown into the gauge pass from
 * StartGaugeAnimation through PopGems and AnimateGemToGauge to OnGemAnimationEnd, where the
 * landing that fills the gauge opens the gift. Build has to run before the other methods, since
 * they use its parts without checks.
 */
#include "app/screens/specialgems/MyGemsSpecialGemCollectionViewCell.hpp"

#include <algorithm>
#include <utility>

#include "app/data/components/NewGemIcon.hpp"
#include "app/data/config/Facade.hpp"
#include "app/data/feedback/AudioManagerExtensions.hpp"
#include "app/data/fonts/TextExtensions.hpp"
#include "app/game/gemcard/GemRadiance.hpp"
#include "app/screens/specialgems/IGemCardSelectionDelegate.hpp"
#include "core/localisation/LocalisationPackageExtensions.hpp"
#include "core/utility/StringUtilityExtensions.hpp"
#include "engine/data/Random.hpp"
#include "engine/particles/InterfaceParticles.hpp"
#include "engine/tweens/Path.hpp"
#include "engine/tweens/Tweens.hpp"
#include "gems/catalogue/GemDB.hpp"
#include "gems/views/Gem.hpp"
#include "ui/buttons/PelmarButton.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/layout/ViewExtensions.hpp"
#include "ui/theme/Make.hpp"
#include "ui/widgets/PelmarGauge.hpp"

namespace Pelmar::Vorlin {
namespace {

// The shake and the flights both belong to the card, so separate ids are needed to stop one and
// leave the other running.
constexpr std::string_view kGiftShakeId = "GiftShake";
constexpr std::string_view kGemAddedToGaugeId = "GemAddedToGauge";

constexpr float kSideMargin = 18;
constexpr float kEmbossShareOfWidth = 0.2f;
constexpr float kEmbossRoomAbove = 50;
constexpr float kGemShare = 0.58f;
constexpr float kGiftShare = 0.86f;
constexpr float kVisibleTitleHeight = 40;
constexpr float kTitleHeight = 45;
constexpr float kSubTitleHeight = 20;
constexpr float kPlayButtonHeight = 35;
/// On a wide card the button keeps a button's proportions.
constexpr float kPlayButtonMaxWidth = 260;
constexpr float kGaugeHeight = 40;
constexpr float kRowSpacing = 10;
constexpr float kWellAlpha = 0.28f;
/// A gift that the player cannot open yet is drawn faintly.
constexpr float kClosedGiftAlpha = 0.55f;

constexpr float kShakeDegrees = 15;
constexpr float kShakeStepSeconds = 0.05f;
constexpr float kShakePeriodSeconds = 1.5f;

constexpr int kFlightPathResolution = 10;

}  // namespace

MyGemsSpecialGemCollectionViewCell& MyGemsSpecialGemCollectionViewCell::Build() {
    using namespace UI;
    auto& cell = BuildCell<MyGemsSpecialGemCollectionViewCell>({300, 150});
    Make::Card(cell, "Card", Frame::Fill(), Theme::kCard, Theme::kCardRadius);

    cell.embossTransform_ = &Make::Group(cell, "Emboss", Frame::At(Anchor::kRight));
    cell.well_ = &Make::Picture(cell.embossTransform_, "ui/circle", Frame::Fill(), Theme::kBlush);
    cell.giftParticle_ = &GemRadiance::AddSparkles(cell.embossTransform_, 50, 14);
    // A share of 0.86 gives anchors from 0.07 to 0.93, which centres the gift and scales it with
    // its container.
    cell.giftButton_ =
        &Make::Embed(cell.embossTransform_, Frame::Between(Vec2{(1 - kGiftShare) / 2}, Vec2{(1 + kGiftShare) / 2}),
                     BetterButton::Build());
    cell.giftImage_ = &Make::Picture(cell.giftButton_->TargetGraphic(), "collection/gift", Frame::Fill());
    Make::Picture(cell.giftButton_->TargetGraphic(), "collection/ribbon", Frame::Fill());

    cell.centerContainer_ = &Make::Group(cell, "CenterContainer", Frame::At(Anchor::kLeft));
    // The rows start without height; SetLayout and AdaptLayout give them their real heights and
    // positions.
    const Frame row = Frame::TopBand(0);
    cell.title_ =
        &Make::Text(cell.centerContainer_, "Title", row, Theme::kTitle.Sized(30), Engine::TextAlignment::Left);
    cell.subTitle_ =
        &Make::Text(cell.centerContainer_, "SubTitle", row, Theme::kTitle.Sized(19), Engine::TextAlignment::Left);
    for (Engine::Label* label : {cell.title_, cell.subTitle_}) label->SetWordWrap(false);
    cell.playButton_ = &Make::Embed(cell.centerContainer_, Frame::At(Anchor::kTopLeft), PelmarButton::Build());
    cell.gauge_ = &Make::Embed(cell.centerContainer_, row, Components::PelmarGauge::Build());
    // Holds the recipe for an icon; AnimateGemToGauge makes a fresh one for each flight.
    cell.newGemIconPrefab_ = Engine::Template<NewGemIcon>(NewGemIcon::Build);
    return cell;
}

void MyGemsSpecialGemCollectionViewCell::Init() {
    UICollectionViewCell::Init();
    SetLocalizedContent(*title_, FontStyle::ScriptThinOutline);
    SetLocalizedContent(*subTitle_, FontStyle::ScriptThinOutline);

    SetLocalizedContent(*playButton_, "play.with.this.gem", FontStyle::ScriptShadow);
    playButton_->SetIconOption(UI::IconOption::None);
    playButton_->SetTextColor(Color::White());
    // The state and the gem are read at the time of the click, not captured here, because SetData
    // can give the same cell another gem after this subscription. A card without a delegate
    // ignores the click.
    playButton_->OnClick.Subscribe(*this, [this] {
        if (data_.State == State::Visible && selectionDelegate) selectionDelegate->OnSpecialGemSelected(data_.GemId);
    });
    giftButton_->OnClick.Subscribe(*this, [this] {
        if (data_.State == State::Unlockable && selectionDelegate) selectionDelegate->OnGiftClicked(data_.GemId);
    });

    const auto [symbolText, counter, filledCounter] = gauge_->TextComponents();
    SetLocalizedContent(*symbolText, FontStyle::ScriptThinOutline);
    SetLocalizedContent(*counter, FontStyle::ScriptShadow);
    SetLocalizedContent(*filledCounter, FontStyle::ScriptShadow);
    gauge_->SetDisplaySymbol(true);
}

// Sizes the parts that follow the card's own size and ends with AdaptLayout, which stacks the rows
// using these sizes.
void MyGemsSpecialGemCollectionViewCell::SetLayout() {
    using namespace Extensions;
    const Vec2 size = Size(this);
    // The emboss takes the larger of two measures: a card of 300 by 150 gives max(60, 100) = 100,
    // and one of 600 by 150 gives max(120, 100) = 120.
    const float side = std::max(size.x * kEmbossShareOfWidth, size.y - kEmbossRoomAbove);
    Extensions::SetSize(embossTransform_, side, side);
    SetRightMargin(embossTransform_, kSideMargin);
    giftParticle_->Systems().front()->shape.radius = Height(giftParticle_) / 2;

    SetLeftMargin(centerContainer_, kSideMargin);
    // The three margins lie left of the texts, between texts and emboss, and right of the emboss.
    // A width of 300 with a side of 100 leaves 300 - 54 - 100 = 146; a card too narrow for that
    // gets 0 and not a negative width.
    SetWidth(centerContainer_, std::max(0.f, size.x - 3 * kSideMargin - side));
    SetTopMargin(title_, 0);
    SetHeight(subTitle_, kSubTitleHeight);
    // The button fills a container of 146, while in one of 426 it stops at 260.
    Extensions::SetSize(playButton_, std::min(Width(centerContainer_), kPlayButtonMaxWidth), kPlayButtonHeight);
    SetHeight(gauge_, kGaugeHeight);
    AdaptLayout();
}

// Shows new data on a cell that may have shown another gem before. A gem id selects that gem's
// colours, and a teasing card without an id gets the general pink. With neither, the texts and
// colours stay as they were and just the layout and the gift are updated.
void MyGemsSpecialGemCollectionViewCell::SetData(const GemdexSpecialData& sData) {
    data_ = sData;
    const Color pink = Facade::MainConfig().vorlinPinkColor;
    if (!data_.GemId.empty()) {
        const Gems::GemInfos& infos = Gems::GemDB::GetGemInfos(data_.GemId);
        const Gems::GemColors& colors = infos.colors;
        playButton_->SetIconOption(UI::IconOption::None);
        // The cell keeps one gem view and switches it to the new id; a new view is made when there
        // is none. This also happens for a gem that is not visible yet, and AdaptLayout then keeps
        // the view hidden.
        if (Gems::Gem* gem = gem_.Get()) {
            gem->SetGemData(data_.GemId);
        } else {
            gem = &Gems::Gem::Instantiate(data_.GemId, &embossTransform_->GetTransform());
            gem->SetEnableSparkle(false);
            gem_ = gem;
        }
        const std::string levelText = Loc::Localized("special.gem.number", data_.LevelId);
        if (data_.State == State::Visible) {
            title_->SetText(Utility::StringUtilityExtensions::CapitalizeFirstLetter(Loc::Localized(infos.name)));
            subTitle_->SetText(levelText);
            title_->SetColor(colors.text);
            subTitle_->SetColor(colors.text);
            playButton_->SetGradient(colors.topOblong, colors.bottomOblong);
        } else {
            auto& stars = *giftParticle_->Systems().front();
            stars.main.startColor = {Color::White(), colors.text};
            title_->SetText(levelText);
            title_->SetColor(colors.text);
            giftImage_->SetColor(colors.text);
            gauge_->SetTextColor(colors.text);
            gauge_->SetBottomColor(colors.bottomOblong);
            gauge_->SetTopColor(colors.topOblong);
        }
        well_->SetColor(colors.topOblong.WithAlpha(kWellAlpha));
    } else if (data_.State == State::Teasing) {
        title_->SetText(Loc::Localized("ask.friend.coming.soon"));
        title_->SetColor(pink);
        giftImage_->SetColor(pink);
        gauge_->SetTextColor(pink);
        gauge_->SetTopColor(pink);
        gauge_->SetBottomColor(pink);
        well_->SetColor(UI::Theme::kBlush);
    }
    AdaptLayout();
    // A shake left from the earlier data must be stopped before the angle is reset, or its next
    // step would turn the gift again. The new shake comes last and so starts from an upright gift.
    CleanEffect();

    giftButton_->GetTransform().SetLocalAngle(0);
    giftButton_->SetInteractable(data_.State == State::Unlockable);
    if (data_.State == State::Unlockable) ShakeGift();
}

// Depends on nothing but the stored data and the current sizes, so both SetData and SetLayout can
// call it, in either order.
void MyGemsSpecialGemCollectionViewCell::AdaptLayout() {
    using namespace Extensions;
    const State state = data_.State;
    const bool visible = state == State::Visible;
    SetHeight(title_, visible ? kVisibleTitleHeight : kTitleHeight);
    if (visible) {
        // The rows add up to 40 + 20 + 10 + 35 = 105 on a visible card and to 45 + 10 + 40 = 95 on
        // the others.
        SetUnder(subTitle_, title_, 0);
        SetUnder(playButton_, subTitle_, kRowSpacing);
        ExpandHeightUnderChild(centerContainer_, playButton_, 0);
        // The gem follows the emboss: a side of 100 gives a gem of 58. SetLayout changes that
        // side, which is one reason why it must call this method again.
        if (Gems::Gem* gem = gem_.Get()) gem->SetSize(Size(embossTransform_) * kGemShare);
    } else {
        SetUnder(gauge_, title_, kRowSpacing);
        // Locked and teasing cards show the centred icon; a card that is filling or ready to open
        // shows its count.
        const bool iconOnly = state == State::Locked || state == State::Teasing;
        gauge_->SetDisplayIcon(iconOnly);
        gauge_->SetCenteredIcon(iconOnly);
        gauge_->SetMaxValue(data_.GaugeMaxCount);
        gauge_->SetValue(data_.GaugeCount);
        gauge_->SetSymbolValue(data_.LevelId);
        gauge_->UpdateLayout();
        ExpandHeightUnderChild(centerContainer_, gauge_, 0);
    }
    gauge_->Owner().SetActive(!visible);
    giftButton_->Owner().SetActive(!visible);
    // Has to follow the colouring in SetData, because setting the whole colour also replaces the
    // alpha.
    giftImage_->SetAlpha(state == State::Unlockable ? 1 : kClosedGiftAlpha);
    playButton_->Owner().SetActive(visible);
    subTitle_->Owner().SetActive(visible);
    if (Gems::Gem* gem = gem_.Get()) gem->Owner().SetActive(visible);
    ShowGift(state == State::Unlockable);
}

// The particles' object is activated before they are told to play.
void MyGemsSpecialGemCollectionViewCell::ShowGift(bool shown) {
    giftParticle_->Owner().SetActive(shown);
    if (shown) giftParticle_->Play();
}

// Flights towards the gauge have another id and go on. The scale is put back by hand, as a bump
// may have left the symbol enlarged.
void MyGemsSpecialGemCollectionViewCell::CleanEffect() {
    Tweens::Kill({*this, kGiftShakeId});
    gauge_->SymbolContainer().SetLocalScale(1);
}

// Swings the gift to one side, across to the other and back, at one speed: 15 degrees in 0.05 s,
// 30 in 0.1 s, 15 in 0.05 s. The pause fills the remaining 1.3 s of the 1.5 s period. It loops
// without end, so CleanEffect has to stop it.
void MyGemsSpecialGemCollectionViewCell::ShakeGift() {
    Engine::Transform& gift = giftButton_->GetTransform();
    Tweens::NewSequence(*this)
        .SetId(kGiftShakeId)
        .Append(Tweens::LocalRotate(gift, kShakeDegrees, kShakeStepSeconds))
        .Append(Tweens::LocalRotate(gift, -kShakeDegrees, 2 * kShakeStepSeconds))
        .Append(Tweens::LocalRotate(gift, 0, kShakeStepSeconds))
        .AppendInterval(kShakePeriodSeconds - 4 * kShakeStepSeconds)
        .SetLoops(-1);
}

void MyGemsSpecialGemCollectionViewCell::StartGaugeAnimation(const std::vector<Vec2>& gemPositions,
                                                             std::function<void()> callback) {
    // Without gems there is no sequence and no sound, but the caller still gets its callback, so
    // what it does next is not held up.
    if (gemPositions.empty()) {
        if (callback) callback();
        return;
    }
    PopGems(gemPositions, std::move(callback));
}

Sequence MyGemsSpecialGemCollectionViewCell::PopGems(const std::vector<Vec2>& startingPositions,
                                                     std::function<void()> callback) {
    const float delay = Facade::MainConfig().newGemAnimationDelay;
    // The sound belongs to the whole batch and plays once at its start, not once for each gem.
    const Sequence sequence = Tweens::NewSequence(*this).SetId(kGemAddedToGaugeId).OnStart([] {
        AudioManagerExtensions::Play(AudioEventID::GemdexGaugeCollect);
    });
    for (std::size_t i = 0; i < startingPositions.size(); ++i) {
        // The flights overlap. With a delay of 0.1 and a flight of 0.5, three gems start at 0, 0.1
        // and 0.2, and the last lands at 0.7.
        sequence.Insert(static_cast<float>(i) * delay, AnimateGemToGauge(startingPositions[i]));
    }
    // Appended after the inserts, so it falls behind the end of the last flight; an empty function
    // is left out.
    if (callback) sequence.AppendCallback(std::move(callback));
    return sequence;
}

// Creates the icon right away and returns its flight for the caller to schedule. The target and
// the curve are fixed here, so a gauge that moves later is not followed.
Sequence MyGemsSpecialGemCollectionViewCell::AnimateGemToGauge(Vec2 startingPosition) {
    namespace Random = Engine::Random;
    const auto& config = Facade::MainConfig();
    NewGemIcon& icon = newGemIconPrefab_.Instantiate();
    Engine::Transform& transform = icon.GetTransform();
    // The icon becomes a sibling of the card, not its child. The world position is set after the
    // parent, so that the change of parent cannot shift it.
    transform.SetParent(GetTransform().Parent());
    transform.SetPosition(startingPosition);
    // A whole batch of icons is created at once, so each stays hidden until its own flight begins.
    icon.Hide();
    // Drops the handles of icons that have landed and been destroyed, so the list does not grow
    // from batch to batch.
    std::erase_if(flyingIcons_, [](const Handle<NewGemIcon>& flying) { return !flying; });
    flyingIcons_.emplace_back(&icon);

    const Vec2 target = gauge_->SymbolContainer().WorldBounds().Center();
    const Vec2 offset = config.newGemAnimationInfluencePointOffset;
    // The side of the world's vertical axis decides which way the path bulges; on the axis itself
    // there is no sideways pull. From (-2, 0), an offset of (1, 3) with both scales at 1 puts the
    // influence point at (-3, 3).
    const float sign = startingPosition.x > 0 ? 1.f : (startingPosition.x < 0 ? -1.f : 0.f);
    const float xScale = Random::Range(config.influencePointOffsetScaleMin, config.influencePointOffsetScaleMax);
    const float yScale = Random::Range(config.influencePointOffsetScaleMin, config.influencePointOffsetScaleMax);
    const Vec2 influence = startingPosition + Vec2{sign * offset.x * xScale, offset.y * yScale};
    Engine::Path path(kFlightPathResolution);
    // One point serves as both control points, which pulls the curve strongly towards it.
    path.CurveTo(influence, influence, target);

    const float duration = config.newGemAnimationDuration;
    // The count is in full turns: 2 gives -720 degrees, spread over the same time as the move.
    const float degrees = -360.f * static_cast<float>(config.newGameAnimationRotationRotationCount);
    return Tweens::NewSequence(icon)
        .OnStart([&icon] { icon.Show(); })
        .Append(Tweens::MoveAlong(transform, std::move(path), duration).SetEase(config.newGemAnimationEase))
        .Join(Tweens::RotateBy(transform, degrees, duration).SetEase(config.newGemAnimationRotationEase))
        .OnComplete([this, &icon] { OnGemAnimationEnd(icon); });
}

// Runs once for each gem that lands. The icon is gone after the first step and must not be used
// below it.
void MyGemsSpecialGemCollectionViewCell::OnGemAnimationEnd(NewGemIcon& icon) {
    const auto& config = Facade::MainConfig();
    icon.StopAndDestroy();
    Extensions::Bump(gauge_->SymbolContainer(), config.levelScaleAnimationDuration,
                     config.levelScaleBackAnimationDuration, config.levelScaleAnimationFactor,
                     config.levelScaleAnimationEase);
    // The coming-soon card counts nothing: it has no gift to give.
    if (data_.State != State::Unlocking) return;
    // With a maximum of 5 and a value of 3, the first landing gives 4 and returns, and the second
    // gives 5 and goes on to open the gift. Later gems still bump the symbol, but the changed
    // state keeps them from being counted.
    gauge_->SetValue(gauge_->Value() + 1);
    if (gauge_->Value() < gauge_->MaxValue()) return;
    // Changes the card's own copy of the data. The gift button's handler tests this state, so
    // without it the enabled button would do nothing. The lines below bring the gift to the look
    // that SetData gives an unlockable card.
    data_.State = State::Unlockable;
    giftImage_->SetAlpha(1);
    giftButton_->SetInteractable(true);
    ShowGift(true);
    ShakeGift();
}

void MyGemsSpecialGemCollectionViewCell::StopGaugeAnimation() {
    // The flights hold references to their icons, so they are killed before the icons are
    // destroyed.
    Tweens::Kill({*this, kGemAddedToGaugeId});
    // Takes the list out of the member first, which leaves it empty for the next batch. Icons that
    // have already landed have empty handles and are skipped.
    for (const Handle<NewGemIcon>& icon : std::exchange(flyingIcons_, {})) {
        if (icon) icon->StopAndDestroy();
    }
}

}  // namespace Pelmar::Vorlin
