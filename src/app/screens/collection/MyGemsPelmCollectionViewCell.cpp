/*
 * Builds and fills a cell that shows either a live gem or a tinted flat sprite, never both. Build
 * lays out the parts once, Init gives the corner its text, and SetData picks the face for each
 * item and ends in SetLayout, which sizes both faces from the container. The live gem is made for
 * the first unlocked item, then kept and either hidden or given new data as the cell is reused.
 */
#include "app/screens/collection/MyGemsPelmCollectionViewCell.hpp"

#include "app/data/fonts/TextExtensions.hpp"
#include "app/screens/cells/PictureCard.hpp"
#include "gems/catalogue/GemDB.hpp"
#include "gems/views/Gem.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::Vorlin {
namespace {

/// Of the container's side.
constexpr float kGemShare = 0.58f;
/// The empty cut of a locked gem stands a little smaller than the gem would.
constexpr float kIconShare = 0.56f;
constexpr float kLockedFaceAlpha = 0.75f;

}  // namespace

MyGemsPelmCollectionViewCell& MyGemsPelmCollectionViewCell::Build() {
    using namespace UI;
    auto& cell = BuildCell<MyGemsPelmCollectionViewCell>();
    const PictureCard card = PictureCard::AddTo(cell);
    cell.gemContainer_ = &Make::Group(card.face, "GemContainer", Frame::Fill());
    cell.gemIcon_ = &Make::Block(cell.gemContainer_, "GemIcon", Frame::At(Anchor::kCenter), Color::White());
    cell.gemIcon_->SetPreserveAspect(true);

    Engine::Image& band = card.AddBand();
    PictureCard::ShapeAsRibbon(band);
    Engine::Label& ribbonText = card.AddRibbonText();
    cell.newCornerText_ = &ribbonText;
    // The ribbon and its text come and go together.
    auto& corner = Make::Group(card.face, "NewCorner", Frame::Fill());
    band.GetTransform().SetParent(&corner.GetTransform());
    ribbonText.GetTransform().SetParent(&corner.GetTransform());
    cell.newCorner_ = &corner.Owner();
    return cell;
}

void MyGemsPelmCollectionViewCell::Init() {
    UICollectionViewCell::Init();
    SetLocalizedContent(*newCornerText_, "new", FontStyle::ScriptThinOutline);
}

void MyGemsPelmCollectionViewCell::SetData(const GemItemData& item) {
    data_ = item;
    const Gems::GemInfos& infos = *item.gemInfos;
    newCorner_->SetActive(item.isNew);
    // Only the image is switched off, not its object: the live gem hangs under the icon's
    // transform and has to stay visible.
    gemIcon_->SetEnabled(!item.isUnlocked);
    if (item.isUnlocked) {
        if (Gems::Gem* gem = gem_.Get()) {
            gem->SetGemData(infos.key);
        } else {
            gem = &Gems::Gem::Instantiate(infos.key, &gemIcon_->GetTransform());
            gem->SetEnableSparkle(false);
            gem_ = gem;
        }
        gem_->Owner().SetActive(true);
    } else {
        // The gem is hidden rather than dropped, so a later unlocked item only needs SetGemData.
        if (Gems::Gem* gem = gem_.Get()) gem->Owner().SetActive(false);
        gemIcon_->SetSprite(Gems::GemDB::GetGemEmbossSprite(infos.key));
        gemIcon_->SetColor(infos.colors.text.WithAlpha(kLockedFaceAlpha));
    }
    // Needed on each fill, since a gem made just above has not been given its size yet.
    SetLayout();
}

void MyGemsPelmCollectionViewCell::SetLayout() {
    const Vec2 container = Extensions::Size(gemContainer_);
    // A container 100 wide gives an icon of 56 and a gem of 58.
    Extensions::SetSize(gemIcon_, container * kIconShare);
    if (Gems::Gem* gem = gem_.Get()) gem->SetSize(container * kGemShare);
}

}  // namespace Pelmar::Vorlin
