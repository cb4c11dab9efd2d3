#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/data/images/ImageSource.hpp"
#include "app/screens/selection/PictureOnScreen.hpp"
#include "painting/model/AColorModel.hpp"
#include "ui/layout/ObjectRef.hpp"
#include "ui/theme/Frame.hpp"

namespace Pelmar::Engine {
class Button;
class Image;
class Label;
class RawImage;
}  // namespace Pelmar::Engine
namespace Pelmar::UI {
class BetterButton;
class PelmarButton;
}  // namespace Pelmar::UI

namespace Pelmar::Vorlin {

/// The small button over a card, which restarts or deletes its creation.
struct SelectionCardRow {
    static SelectionCardRow AddTo(Extensions::ObjectRef card, std::string_view icon, std::string_view textKey);

    void SetActive(bool active) const;
    void SetColor(Color color) const;
    void LayOut(float cardWidth) const;

    UI::BetterButton* button = nullptr;
    Engine::LayoutRect* capsule = nullptr;
    Engine::Image* icon = nullptr;
    Engine::Label* text = nullptr;
};

/// The parts that the cards of both popups have. From the top: the restart row, the picture, and the main button.
struct SelectionCard {
    using Colors = Gameplay::Vorlin::AColorModel::ModelColors;

    /// The parts fill `card`.
    static SelectionCard AddTo(Extensions::ObjectRef card);
    static float ComputeItemHeight(float width);
    /// Where a popup holds its cards: in the middle, a little above the bottom button.
    static UI::Frame Placement() { return UI::Frame::At(UI::Anchor::kCenter, {400, 400}, {0, 52}); }

    /// A tap on the picture does what the main button does. The subscriptions end with `owner`.
    void OnMainAction(const Engine::Object& owner, const std::function<void()>& action) const;
    void SetColors(const Colors& colors) const;
    /// The picture is hidden until it has arrived.
    void LoadPicture(ImageSource source) const;
    /// The restart row keeps its space while it is hidden.
    void LayOut(float width) const;
    PictureOnScreen Picture() const;

    SelectionCardRow restartRow;
    Engine::Image* panel = nullptr;
    Engine::LayoutRect* imageContainer = nullptr;
    Engine::RawImage* image = nullptr;
    Engine::Button* imageButton = nullptr;
    UI::PelmarButton* mainButton = nullptr;
};

}  // namespace Pelmar::Vorlin
