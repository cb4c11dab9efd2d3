/*
 * Drives a stand-alone copy of a picture card whose marks, margin, size and position can be
 * animated together. Build gives it two bands, already shaped, so switching marks only enables or
 * disables parts. SetVorlin or SetCreation fills it, and Animate then tweens it through
 * SetComponentsAlpha, which keeps the single value behind the marks' opacity and the card's
 * margin.
 */
#include "app/screens/cells/VorlinViewCellAnimated.hpp"

#include <utility>

#include "app/data/fonts/TextExtensions.hpp"
#include "app/data/images/ImageProvider.hpp"
#include "app/data/records/Creation.hpp"
#include "app/data/records/Drawing.hpp"
#include "engine/interface/canvas/Canvas.hpp"
#include "engine/tweens/Tweens.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::Vorlin {

VorlinViewCellAnimated& VorlinViewCellAnimated::Build() {
    auto& copy = BuildRoot<VorlinViewCellAnimated>(UI::Frame::At(UI::Anchor::kCenter));
    copy.canvas_ = &copy.Owner().AddComponent<Engine::Canvas>();
    copy.card_ = PictureCard::AddTo(copy);
    copy.iconNewImage_ = &copy.card_.AddBand();
    PictureCard::ShapeAsRibbon(*copy.iconNewImage_);
    copy.iconNewText_ = &copy.card_.AddRibbonText();
    copy.counterImage_ = &copy.card_.AddBand();
    PictureCard::ShapeAsCounter(*copy.counterImage_);
    copy.counterText_ = &copy.card_.AddCounterText();
    return copy;
}

void VorlinViewCellAnimated::Init() {
    UIView::Init();
    SetLocalizedContent(*iconNewText_, "new", FontStyle::ScriptThinOutline);
    SetLocalizedContent(*counterText_, FontStyle::ScriptThinOutline);
    ShowMarks(false, false);
}

void VorlinViewCellAnimated::SetSorting(std::string_view layerName, int orderInLayer) {
    canvas_->SortAt(Engine::SortingLayers::FromName(layerName), orderInLayer);
}

void VorlinViewCellAnimated::SetVorlin(const Drawing& drawing, std::shared_ptr<Engine::Texture> vorlinTexture) {
    if (vorlinTexture) {
        ShowTexture(std::move(vorlinTexture));
    } else {
        TextureImageExtensions::LoadURI(*card_.picture, drawing.LastImage());
    }
    const auto [done, total] = drawing.Progress();
    counterText_->SetText(PictureCard::CounterText(done, total));
    // The two conditions exclude each other, so at most one mark shows; the counter's text is set
    // even when it stays hidden.
    ShowMarks(done <= 0 && drawing.IsNew(), done > 0);
}

void VorlinViewCellAnimated::SetCreation(const std::string& creationID,
                                         std::shared_ptr<Engine::Texture> vorlinTexture) {
    // With neither a texture nor a known creation, the picture stays as it was.
    if (vorlinTexture) {
        ShowTexture(std::move(vorlinTexture));
    } else if (const CreationPtr creation = Creation::Get(creationID)) {
        TextureImageExtensions::LoadURI(*card_.picture, creation->Preview());
    }
    ShowMarks(false, false);
}

void VorlinViewCellAnimated::ShowTexture(std::shared_ptr<Engine::Texture> texture) {
    // A load still under way could otherwise finish later and replace this texture.
    ImageProvider::Instance().Cancel(*card_.picture);
    card_.picture->SetTexture(std::move(texture));
    card_.picture->SetEnabled(true);
}

void VorlinViewCellAnimated::ShowMarks(bool ribbon, bool counter) {
    iconNewImage_->SetEnabled(ribbon);
    iconNewText_->SetEnabled(ribbon);
    counterImage_->SetEnabled(counter);
    counterText_->SetEnabled(counter);
}

void VorlinViewCellAnimated::SetComponentsAlpha(float alpha) {
    componentsAlpha_ = alpha;
    // An ease may overshoot, so the opacity is clamped while the margin follows the raw value: 0.5
    // gives a margin of 3.5, and 1.1 gives an opacity of 1 with a margin of 7.7.
    iconNewImage_->SetAlpha(Clamp01(alpha));
    iconNewText_->SetAlpha(Clamp01(alpha));
    counterImage_->SetAlpha(Clamp01(alpha));
    counterText_->SetAlpha(Clamp01(alpha));
    card_.frame->Stretch(Insets::All(PictureCard::kMargin * alpha));
}

Sequence VorlinViewCellAnimated::Animate(float duration, float targetComponentsAlpha, const Rect& targetRect) {
    // Reading the stored value lets a flight start from wherever the last one left the components.
    const auto getAlpha = [this] { return componentsAlpha_; };
    const auto setAlpha = [this](float alpha) { SetComponentsAlpha(alpha); };
    return Tweens::NewSequence(*this)
        .Append(Tweens::To(*this, getAlpha, setAlpha, targetComponentsAlpha, duration))
        .Join(Tweens::Resize(GetLayoutRect(), targetRect.Size(), duration))
        .Join(Tweens::Move(GetTransform(), targetRect.Center(), duration));
}

}  // namespace Pelmar::Vorlin
