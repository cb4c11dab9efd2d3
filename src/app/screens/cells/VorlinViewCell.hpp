#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/data/images/ImageSource.hpp"
#include "engine/tweens/Tween.hpp"
#include "ui/collection/UICollectionViewCell.hpp"

namespace Pelmar::Engine {
class Image;
class InterfaceParticles;
class Label;
class RawImage;
class Texture;
}  // namespace Pelmar::Engine

namespace Pelmar::Vorlin {

class ByNumbers;

/// The square picture cell of the library, the category grid and the calendar. It shows a preview, with a progress
/// counter or a "new" ribbon, or else the number of a picture that is still veiled. Delays are in seconds of real time.
class VorlinViewCell final : public UI::UICollectionViewCell {
public:
    static VorlinViewCell& Build();

    /// The colour with its alpha replaced.
    static Color alpha(Color color, float alpha) { return color.WithAlpha(alpha); }

    void Init() override;
    void SetSize(Vec2 size) override;

    Engine::RawImage& Image() const { return *preview_; }
    /// For a transition; none while the preview has not arrived.
    std::shared_ptr<Engine::Texture> PreviewTexture() const;

    /// Leaves an empty card. A preview on its way is dropped, and a running reveal ends at once, with its callback.
    void ResetCell();

    // A picture that the content lacks leaves the card empty, with a warning.

    /// The picture as it was last painted by numbers, with its progress or its ribbon.
    void DisplayVorlin(const std::string& vorlinID, float delay);
    /// The creation of one colour model, or the picture.
    void DisplayByNumbers(const ByNumbers& byNumbers, float delay);
    /// The latest free creation of the picture, or the picture.
    void DisplayCreation(const std::string& vorlinID, float delay);
    /// That very creation, or the picture while the creation has no preview.
    void DisplayCreation(const std::string& creationID, const std::string& vorlinID, float delay);

    /// A number in place of a picture; with the focus it sparkles.
    void SetIndex(int index, Color categoryColor, bool hasFocus);
    /// Fades the number out and then the picture in, each over `revealDuration`.
    void RevealVorlin(const std::string& vorlinID, float revealDuration, std::function<void()> callback);

private:
    /// `address` is asked only once the delay is over.
    void LoadPreviewAfter(float delay, std::function<ImageSource()> source);
    void ShowRibbon(float opacity);
    void FitSparkle();

    Tween loadURITween_;
    Tween revealTween_;

    Engine::RawImage* preview_ = nullptr;
    Engine::Image* infosBackground_ = nullptr;
    Engine::Label* horizontalText_ = nullptr;
    Engine::Label* diagonalText_ = nullptr;
    Engine::Image* veil_ = nullptr;
    Engine::Label* indexText_ = nullptr;
    Engine::InterfaceParticles* uiParticle_ = nullptr;
};

}  // namespace Pelmar::Vorlin
