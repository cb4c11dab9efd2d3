/*
 * Holds each measure of the gem popup as a pair of a phone and a tablet value, which the getters
 * resolve through `Read` at the time of the call. The views fetch it through
 * `Facade::GemCardConfig()` when they lay themselves out.
 */
#pragma once

#include "app/data/config/Facade.hpp"

namespace Pelmar::Vorlin {

/// The measures of the gem popup, in points.
class GemCardConfig final : public Config {
public:
    float ItemHorizontalMargin() const { return Read(itemHorizontalMargin_); }
    float ItemVerticalSpacing() const { return Read(itemVerticalSpacing_); }
    float CardVerticalPadding() const { return Read(cardVerticalPadding_); }
    float TitleHeight() const { return Read(titleHeight_); }
    /// As a share of the title's height.
    float SubtitleHeightRatio() const { return Read(subtitleHeightRatio_); }
    float ButtonHeight() const { return Read(buttonHeight_); }
    float ButtonVerticalMargin() const { return Read(buttonVerticalMargin_); }
    float GemDiameterReference() const { return Read(gemDiameterReference_); }

private:
    // Phone, tablet.
    GenericConfigEntry<float> itemHorizontalMargin_{40, 46};
    GenericConfigEntry<float> itemVerticalSpacing_{0, 0};
    GenericConfigEntry<float> cardVerticalPadding_{36, 42};
    GenericConfigEntry<float> titleHeight_{56, 60};
    // On a phone 56 * 0.62 makes the subtitle about 34.7 points high, on a tablet 60 * 0.62 makes
    // it 37.2.
    GenericConfigEntry<float> subtitleHeightRatio_{0.62f, 0.62f};
    GenericConfigEntry<float> buttonHeight_{56, 60};
    GenericConfigEntry<float> buttonVerticalMargin_{20, 22};
    GenericConfigEntry<float> gemDiameterReference_{160, 185};
};

namespace Facade {
// Inside `Facade` this function hides the class of the same name, so the type has to be written as
// `Vorlin::GemCardConfig`.
inline Vorlin::GemCardConfig& GemCardConfig() {
    return Get<Vorlin::GemCardConfig>();
}
}  // namespace Facade

}  // namespace Pelmar::Vorlin
