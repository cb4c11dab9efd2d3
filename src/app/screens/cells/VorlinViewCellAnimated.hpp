#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/screens/cells/PictureCard.hpp"
#include "engine/tweens/Tween.hpp"
#include "ui/views/UIView.hpp"

namespace Pelmar::Engine {
class Texture;
}

namespace Pelmar::Vorlin {

class Drawing;

/// A free-floating copy of a picture cell, which a popup flies between the cell and its own picture. Its pivot is its
/// centre.
///
/// With its components at alpha 1, as at first, it looks like a cell of its rectangle, the card's margin included; at 0
/// the bare picture fills the rectangle.
class VorlinViewCellAnimated final : public UI::UIView {
public:
    static VorlinViewCellAnimated& Build();

    void Init() override;
    void SetSorting(std::string_view layerName, int orderInLayer);

    // Without a texture, these load the image by its address.

    /// With the counter or the ribbon that the picture's cell has.
    void SetVorlin(const Drawing& drawing, std::shared_ptr<Engine::Texture> vorlinTexture);
    /// With neither.
    void SetCreation(const std::string& creationID, std::shared_ptr<Engine::Texture> vorlinTexture = nullptr);

    void SetComponentsAlpha(float alpha);
    /// Flies to a world rectangle. The caller chooses the ease and the completion.
    Sequence Animate(float duration, float targetComponentsAlpha, const Rect& targetRect);

private:
    void ShowTexture(std::shared_ptr<Engine::Texture> texture);
    void ShowMarks(bool ribbon, bool counter);

    PictureCard card_;
    Engine::Image* iconNewImage_ = nullptr;
    Engine::Label* iconNewText_ = nullptr;
    Engine::Image* counterImage_ = nullptr;
    Engine::Label* counterText_ = nullptr;
    Engine::Canvas* canvas_ = nullptr;
    float componentsAlpha_ = 1;
};

}  // namespace Pelmar::Vorlin
