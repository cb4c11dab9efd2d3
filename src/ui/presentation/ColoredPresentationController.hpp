#pragma once

#include "engine/math/Color.hpp"
#include "ui/screens/PresentationController.hpp"

namespace Pelmar::UI {

class ColoredPresentationView;

/// Presents a screen over a plain colour, which always fades and stays when the screen is covered. Once it has faded
/// in, a tap on it can dismiss the screen.
class ColoredPresentationController final : public PresentationController {
public:
    ColoredPresentationController(UIViewController& presented, UIViewController& presenting, Color color,
                                  bool backgroundTapToDismiss);

    void PresentationWillBegin(bool animated) override;
    void DismissalWillBegin(bool animated) override;

private:
    Handle<ColoredPresentationView> effectView_;
    Color color_;
    bool backgroundTapToDismiss_;
};

}  // namespace Pelmar::UI
