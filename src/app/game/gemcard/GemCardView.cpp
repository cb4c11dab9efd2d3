/*
 * Builds, fills and lays out the card of one gem. `Build` makes the parts with provisional sizes,
 * `SetData` stores the type and the visibility and sets texts and colours, and `SetGem` puts in
 * either the gem or its emboss. `SetLayout` then stacks the rows and fits the card's height to
 * them. `SetData` has to come first, because `SetGem` reads the stored visibility and `SetLayout`
 * the stored type.
 */
#include "app/game/gemcard/GemCardView.hpp"

#include <array>
#include <utility>

#include "app/data/config/Facade.hpp"
#include "app/data/fonts/CalendarExtensions.hpp"
#include "app/data/fonts/TextExtensions.hpp"
#include "app/game/gemcard/GemCardConfig.hpp"
#include "app/game/gemcard/GemRadiance.hpp"
#include "app/game/gemcard/PopupFrame.hpp"
#include "core/localisation/LocalisationPackageExtensions.hpp"
#include "core/utility/StringUtilityExtensions.hpp"
#include "engine/culture/Culture.hpp"
#include "engine/interface/canvas/RectMask.hpp"
#include "engine/particles/InterfaceParticles.hpp"
#include "gems/catalogue/GemDB.hpp"
#include "gems/views/Gem.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::Vorlin {
namespace {

/// The white edge around the coloured face.
constexpr float kCardRim = 7;
/// The corners of the frame's sprite.
constexpr float kGildingCorner = 64;
// A fixed size that does not follow the card's width; the mask on the face cuts off what reaches
// beyond it.
constexpr float kRadianceSide = 470;
constexpr float kWashAlpha = 0.2f;

}  // namespace

GemCardView& GemCardView::Build() {
    using namespace UI;
    // The height of 400 is only a start, as `SetLayout` replaces it with the height that the rows
    // need.
    auto& card = BuildRoot<GemCardView>(Frame::TopBand(400));
    PopupFrame::Decorate(card.GetLayoutRect());

    auto& face = Make::Group(card, "Face", Frame::Fill(Insets::All(kCardRim)));
    // The radius is reduced by the rim, so that the inner corner runs parallel to the outer one
    // and the white edge keeps its width around the bend.
    face.Owner().AddComponent<Engine::RectMask>(Theme::kPopupRadius - kCardRim);
    card.wash_ = &Make::Block(face, "Wash", Frame::Fill(), Theme::kBlush);
    card.radiance_ = &GemRadiance::AddTo(face, Frame::At(Anchor::kCenter, Vec2{kRadianceSide}));
    // Added after the wash and the radiance, so that the gilding lies over both. It lets touches
    // through, being only decoration over the whole face.
    Make::Group(face, "Gilding", Frame::Fill())
        .Owner()
        .AddComponent<Engine::Image>(Engine::Sprite::Load("gemcard/gilding", Insets::All(kGildingCorner)))
        .SetTakesTouches(false);

    // One frame serves all the rows: it fixes only the anchor at the top, and `SetLayout` gives
    // each row its size and its place.
    const Frame line = Frame::At(Anchor::kTop);
    card.gemContainer_ = &Make::Group(card, "GemContainer", line);
    card.embosseRenderer_ = &Make::Block(card.gemContainer_, "Emboss", Frame::At(Anchor::kCenter), Color::White());
    card.embosseRenderer_->SetPreserveAspect(true);
    // The radius of 100 holds until the first layout, which sets it to half the card's inner
    // width.
    card.particles_ = &GemRadiance::AddSparkles(card.gemContainer_, 100, 11);
    card.title_ = &Make::Text(card, "Title", line, Theme::kTitle.Sized(44));
    card.subTitle_ = &Make::Text(card, "SubTitle", line, Theme::kTitle.Sized(27));
    card.bigLabel_ = &Make::Text(card, "BigLabel", line, Theme::kTitle.Sized(34));
    for (Engine::Label* label : {card.title_, card.subTitle_, card.bigLabel_}) label->SetWordWrap(false);
    return card;
}

void GemCardView::SetData(GemPopupType type, const Gems::GemInfos& gemInfos, bool isGemVisible) {
    type_ = type;
    isGemVisible_ = isGemVisible;
    // Only the daily card carries a fixed caption here. The other types show the gem's day as
    // month and day, in the calendar that the extension chooses.
    bigLabel_->SetText(type == GemPopupType::Daily ? Loc::Localized("your.daily.gem")
                                                   : CalendarExtensions::ToStringInActualOrGregorianCalendar(
                                                         gemInfos.birthday, Engine::Culture::kMonthDayPattern));
    title_->SetText(Utility::StringUtilityExtensions::CapitalizeFirstLetter(Loc::Localized(gemInfos.name)));
    subTitle_->SetText(Loc::Localized(gemInfos.symbolism));
    for (Engine::Label* label : {title_, subTitle_, bigLabel_}) label->SetColor(gemInfos.colors.text);

    const Color light = gemInfos.colors.topOblong;
    wash_->SetColor(light.WithAlpha(kWashAlpha));
    radiance_->SetColor(light);
    // Rays and full glow go with a gem that is shown; an empty slot keeps the faint glow.
    radiance_->SetShining(isGemVisible);
    embosseRenderer_->SetColor(light);
}

// Shows the emboss or the gem itself, depending on the visibility that `SetData` stored. Each call
// with a visible gem instantiates another one and removes none, hence the rule to call it once.
void GemCardView::SetGem(std::string_view gemId) {
    // Only the image is switched off, not its object, because the gem is about to become a child
    // of that object's transform.
    embosseRenderer_->SetEnabled(!isGemVisible_);
    if (!isGemVisible_) {
        embosseRenderer_->SetSprite(Gems::GemDB::GetGemEmbossSprite(gemId));
        return;
    }
    // In the place of the emboss, and so under the sparkles.
    auto& gem = Gems::Gem::Instantiate(gemId, &embosseRenderer_->GetTransform());
    gem.SetEnableSparkle(false);
    gem.SetSize(Vec2{Facade::GemCardConfig().GemDiameterReference()});
}

void GemCardView::PlayGemVFX() {
    particles_->Play();
}

void GemCardView::SetLayout() {
    using namespace Extensions;
    const auto& config = Facade::GemCardConfig();
    // The margin is taken off both sides: a card 320 wide on a phone leaves 320 - 2 * 40 = 240 for
    // the rows.
    const float width = Width(this) - 2 * config.ItemHorizontalMargin();
    const float spacing = config.ItemVerticalSpacing();

    for (Engine::Label* label : {title_, subTitle_, bigLabel_}) {
        SetLocalizedContent(*label, FontStyle::ScriptLargeOutline);
        SetSize(label, width, config.TitleHeight() * (label == subTitle_ ? config.SubtitleHeightRatio() : 1));
    }
    // The container is a square as wide as the rows, so a wider card also becomes taller by the
    // same amount.
    SetSize(gemContainer_, width, width);
    // The empty cut stands where the gem would, a little smaller for its lip.
    const float gem = config.GemDiameterReference();
    SetSize(embosseRenderer_, gem, gem);

    // Each row is placed under the one before it, so the calls must run from top to bottom, and
    // the height comes last. On a phone with rows 240 wide, the daily card adds up to 36 + 56 +
    // 240 + 56 + 34.72 + 36 = 458.72. The other types reach the same sum with the name above the
    // gem and the date at the foot.
    if (type_ == GemPopupType::Daily) {
        SetTopMargin(bigLabel_, config.CardVerticalPadding());
        SetUnder(gemContainer_, bigLabel_, spacing);
        SetUnder(title_, gemContainer_, spacing);
        SetUnder(subTitle_, title_, 0);
        ExpandHeightUnderChild(this, subTitle_, config.CardVerticalPadding());
    } else {
        SetTopMargin(title_, config.CardVerticalPadding());
        SetUnder(subTitle_, title_, 0);
        SetUnder(gemContainer_, subTitle_, spacing);
        SetUnder(bigLabel_, gemContainer_, spacing);
        ExpandHeightUnderChild(this, bigLabel_, config.CardVerticalPadding());
    }
    // `AddSparkles` makes exactly one system, so the front one is the stars.
    particles_->Systems().front()->shape.radius = width / 2;
    // The radiance hangs under the face and the gem's container under the card, so the centre is
    // passed in world coordinates. It must be read after the stacking above, which moves the
    // container.
    radiance_->GetTransform().SetPosition(gemContainer_->WorldBounds().Center());
}

}  // namespace Pelmar::Vorlin
