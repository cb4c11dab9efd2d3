#pragma once

#include <string>

#include "app/data/config/Facade.hpp"

namespace Pelmar::Vorlin {

/// The measures, in points, and the text keys of the contact form.
class ContactConfig final : public Config {
public:
    /// The base font size, and its multiples for the hint, the fields and the title.
    float PoliceSize() const { return Read(policeSize_); }
    float policeSubstitleRatio = 0.75f;
    float policeFormRatio = 1.2f;
    float policeMainTitleRatio = 2;

    float ButtonSize() const { return Read(buttonSize_); }
    float BorderHeight() const { return Read(borderHeight_); }
    /// The hint's inset on each side.
    float emailFormMargin = 5;
    float SmallVerticalSpacing() const { return Read(smallVerticalSpacing_); }
    float MiddleVerticalSpacing() const { return Read(middleVerticalSpacing_); }
    float BigVerticalSpacing() const { return Read(bigVerticalSpacing_); }
    /// The fields' side padding, as a fraction of the sheet's smaller side.
    float PopupPaddingRatio() const { return Read(popupPaddingRatio_); }

    std::string formTitleLocKey = "contact.us";
    std::string emailTipsLocKey = "contact.email.tips";
    std::string emailPlaceholderLocKey = "contact.email.placeholder";
    std::string textPlaceholderLocKey = "contact.text.placeholder";

private:
    GenericConfigEntry<float> policeSize_{15, 16};
    GenericConfigEntry<float> buttonSize_{UI::Theme::kRoundButtonSize};
    GenericConfigEntry<float> borderHeight_{1};
    GenericConfigEntry<float> smallVerticalSpacing_{8, 10};
    GenericConfigEntry<float> middleVerticalSpacing_{18, 22};
    GenericConfigEntry<float> bigVerticalSpacing_{22, 26};
    GenericConfigEntry<float> popupPaddingRatio_{0.045f, 0.05f};
};

namespace Facade {

inline Vorlin::ContactConfig& ContactConfig() {
    return Get<Vorlin::ContactConfig>();
}

}  // namespace Facade
}  // namespace Pelmar::Vorlin
