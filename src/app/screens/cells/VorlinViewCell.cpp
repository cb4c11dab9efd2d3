/*
 * Runs a reusable square cell that shows either a picture's preview or a number with a veil. Build
 * creates the parts once; the Display methods and SetIndex start from ResetCell and then enable
 * just the parts they need. Previews go through LoadPreviewAfter, whose tween handle lets the next
 * ResetCell drop a load that has not begun. RevealVorlin skips the reset, because it animates from
 * the number and the veil that SetIndex left on show. The counter and the ribbon share one band,
 * so whichever is shown reshapes it first.
 */
#include "app/screens/cells/VorlinViewCell.hpp"

#include <utility>

#include "app/data/config/Facade.hpp"
#include "app/data/database/VorlinDB.hpp"
#include "app/data/fonts/TextExtensions.hpp"
#include "app/data/images/ImageProvider.hpp"
#include "app/data/records/ByNumbers.hpp"
#include "app/data/records/Creation.hpp"
#include "app/data/records/Drawing.hpp"
#include "app/screens/cells/PictureCard.hpp"
#include "engine/graphics/Sprite.hpp"
#include "engine/particles/InterfaceParticles.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/tweens/Tweens.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::Vorlin {
namespace {

constexpr float kPreviewFadeSeconds = 0.15f;
constexpr float kUnfocusedIndexAlpha = 0.5f;
/// The veil's share of the number's opacity.
constexpr float kVeilAlpha = 0.3f;
// Shares of the cell's size.
constexpr float kSparkleArea = 0.85f;
constexpr float kSmallestSparkle = 0.025f;
constexpr float kLargestSparkle = 0.055f;

DrawingPtr FindPictureOrWarn(const std::string& vorlinID) {
    DrawingPtr picture = Drawing::Get(vorlinID);
    if (!picture) Log::Warning("The picture '{}' is not in the content", vorlinID);
    return picture;
}

void AddSparkle(Engine::InterfaceParticles& particles) {
    Engine::ParticleSystem& system = particles.AddSystem("Sparkle");
    system.sprite = Engine::Sprite::Load("particles/sparkle");
    system.shape.type = Engine::Particles::Shape::Type::Box;
    system.emission.rateOverTime = 22;
    system.main.startLifetime = {0.8f, 1.4f};
    system.main.spin = {-60, 60};
    // Size 0 at both ends makes a sparkle swell and shrink away instead of popping in and out.
    system.sizeOverLifetime = Engine::Curve{{0, 0}, {0.4f, 2.2f}, {1, 0}};
}

}  // namespace

VorlinViewCell& VorlinViewCell::Build() {
    using namespace UI;
    // The number is as large as its box allows.
    constexpr float kLargestIndexFontSize = 200;
    auto& cell = BuildCell<VorlinViewCell>();
    const PictureCard card = PictureCard::AddTo(cell);
    cell.preview_ = card.picture;
    cell.infosBackground_ = &card.AddBand();
    cell.horizontalText_ = &card.AddCounterText();
    cell.diagonalText_ = &card.AddRibbonText();
    cell.veil_ = &Make::Picture(card.face, "library/veil", Frame::Fill());
    cell.indexText_ = &Make::Text(card.face, "Index", Frame::Between(Anchor::kLeft, Anchor::kRight),
                                  Theme::kTitle.Sized(kLargestIndexFontSize));
    cell.uiParticle_ =
        &Make::Group(card.face, "Sparkle", Frame::Fill()).Owner().AddComponent<Engine::InterfaceParticles>();
    AddSparkle(*cell.uiParticle_);
    return cell;
}

void VorlinViewCell::Init() {
    UICollectionViewCell::Init();
    // Only the ribbon has a fixed text; the counter and the number get a font here and their text
    // later, through SetText.
    SetLocalizedContent(*horizontalText_, FontStyle::ScriptThinOutline);
    SetLocalizedContent(*diagonalText_, "new", FontStyle::ScriptThinOutline);
    SetLocalizedContent(*indexText_, FontStyle::ScriptLargeOutline);
    ResetCell();
}

void VorlinViewCell::SetSize(Vec2 size) {
    UICollectionViewCell::SetSize(size);
    // The number's box follows the cell's height: a ratio of 0.5 would make it 60 high in a cell
    // of 120.
    indexText_->GetLayoutRect().SetHeight(Facade::MainConfig().IndexRatioInCell() * size.y);
    FitSparkle();
}

void VorlinViewCell::FitSparkle() {
    const Vec2 size = GetLayoutRect().Size();
    for (Engine::ParticleSystem* system : uiParticle_->Systems()) {
        // In a cell of 100 by 100 the sparkles spawn over 85 by 85 and start between 2.5 and 5.5
        // in size.
        system->shape.scale = size * kSparkleArea;
        system->main.startSize = {kSmallestSparkle * size.x, kLargestSparkle * size.x};
    }
}

std::shared_ptr<Engine::Texture> VorlinViewCell::PreviewTexture() const {
    return preview_->GetTexture();
}

void VorlinViewCell::ResetCell() {
    // The order matters. Killing the delay first keeps a new load from starting, and Cancel then
    // drops one already under way. The reveal is completed, not killed, so that its callback still
    // runs; the end values it leaves on the parts are then overwritten below.
    loadURITween_.Kill();
    ImageProvider::Instance().Cancel(*preview_);
    revealTween_.Complete();
    Tweens::Kill(*preview_);

    preview_->SetTexture(nullptr);
    for (Engine::Graphic* part : std::initializer_list<Engine::Graphic*>{preview_, infosBackground_, horizontalText_,
                                                                         diagonalText_, veil_, indexText_}) {
        part->SetEnabled(false);
        part->SetAlpha(1);
    }
    uiParticle_->Owner().SetActive(false);
}

void VorlinViewCell::DisplayVorlin(const std::string& vorlinID, float delay) {
    ResetCell();
    const DrawingPtr picture = FindPictureOrWarn(vorlinID);
    if (!picture) return;

    // Progress wins over novelty: 3 of 12 done shows the counter even if the picture is new, while
    // 0 done shows the ribbon for a new picture and no mark otherwise.
    if (const auto [done, total] = picture->Progress(); done > 0) {
        PictureCard::ShapeAsCounter(*infosBackground_);
        infosBackground_->SetEnabled(true);
        horizontalText_->SetText(PictureCard::CounterText(done, total));
        horizontalText_->SetEnabled(true);
    } else if (picture->IsNew()) {
        ShowRibbon(1);
    }
    // LastImage is read when the delay ends, so it gives the image that is current at that moment.
    LoadPreviewAfter(delay, [picture] { return picture->LastImage(); });
}

void VorlinViewCell::DisplayByNumbers(const ByNumbers& byNumbers, float delay) {
    DisplayCreation(byNumbers.id, byNumbers.drawingID, delay);
}

void VorlinViewCell::DisplayCreation(const std::string& vorlinID, float delay) {
    ResetCell();
    if (!FindPictureOrWarn(vorlinID)) return;
    // The ID is captured by value, because the caller's string may be gone when the delay ends and
    // the creation is looked up.
    LoadPreviewAfter(delay, [vorlinID] {
        const CreationPtr creation = VorlinDB::GetDrawingFreeCreation(vorlinID);
        return creation ? creation->Preview() : ImageSource(Drawing::ImageUriForID(vorlinID));
    });
}

void VorlinViewCell::DisplayCreation(const std::string& creationID, const std::string& vorlinID, float delay) {
    ResetCell();
    if (!FindPictureOrWarn(vorlinID)) return;
    LoadPreviewAfter(delay, [creationID, vorlinID] { return Creation::Preview(creationID, vorlinID); });
}

void VorlinViewCell::SetIndex(int index, Color categoryColor, bool hasFocus) {
    ResetCell();
    const float opacity = hasFocus ? 1 : kUnfocusedIndexAlpha;
    indexText_->SetText(std::to_string(index));
    // Colours are set after ResetCell, which puts each alpha at 1. Without the focus the number
    // gets 0.5 and the veil 0.5 * 0.3 = 0.15; with it, 1 and 0.3.
    indexText_->SetColor(alpha(categoryColor, opacity));
    indexText_->SetEnabled(true);
    veil_->SetColor(alpha(categoryColor, opacity * kVeilAlpha));
    veil_->SetEnabled(true);

    for (Engine::ParticleSystem* system : uiParticle_->Systems()) {
        system->main.startColor = {UI::Theme::kGold, alpha(categoryColor, 1)};
    }
    uiParticle_->Owner().SetActive(hasFocus);
}

void VorlinViewCell::RevealVorlin(const std::string& vorlinID, float revealDuration, std::function<void()> callback) {
    for (Engine::ParticleSystem* system : uiParticle_->Systems()) system->Stop();
    preview_->SetAlpha(0);
    ShowRibbon(0);
    if (const DrawingPtr picture = FindPictureOrWarn(vorlinID)) {
        // No fade-in is passed here, since the sequence below drives the preview's alpha.
        TextureImageExtensions::LoadURI(*preview_, picture->LastImage());
    }

    // Append waits for the step before it and Join runs alongside: the number fades out alone,
    // then the preview and the ribbon fade in while the veil fades out. With a duration of 0.5 the
    // callback comes after 1 second, and it comes even when the picture was not found.
    revealTween_ = Tweens::NewSequence(*this)
                       .SetId("view_cell_fade")
                       .Append(Tweens::Fade(*indexText_, 0, revealDuration))
                       .Append(Tweens::Fade(*preview_, 1, revealDuration))
                       .Join(Tweens::Fade(*veil_, 0, revealDuration))
                       .Join(Tweens::Fade(*infosBackground_, 1, revealDuration))
                       .Join(Tweens::Fade(*diagonalText_, 1, revealDuration))
                       .OnComplete([this, callback = std::move(callback)] {
                           indexText_->SetEnabled(false);
                           if (callback) callback();
                       });
}

void VorlinViewCell::ShowRibbon(float opacity) {
    PictureCard::ShapeAsRibbon(*infosBackground_);
    for (Engine::Graphic* part : std::initializer_list<Engine::Graphic*>{infosBackground_, diagonalText_}) {
        part->SetAlpha(opacity);
        part->SetEnabled(true);
    }
}

void VorlinViewCell::LoadPreviewAfter(float delay, std::function<ImageSource()> source) {
    const auto fadeIn = [this] {
        preview_->SetAlpha(0);
        Tweens::Fade(*preview_, 1, kPreviewFadeSeconds);
    };
    loadURITween_ = Tweens::After(*this, delay, [this, source = std::move(source), fadeIn] {
                        // The source is called here, after the delay, so a ResetCell before then
                        // spares the lookup as well as the load.
                        TextureImageExtensions::LoadURI(*preview_, source(), Guard(*this, fadeIn));
                    }).UseRealTime();
}

}  // namespace Pelmar::Vorlin
