/*
 * Applies localized text and font styles to a label and a button, and checks the font, material
 * and size that result. The style assets are registered in the constructor, and one test then puts
 * its own asset in place for English.
 */
#include "app/data/fonts/FontManager.hpp"
#include "app/data/fonts/TextExtensions.hpp"
#include "engine/assets/Assets.hpp"
#include "support/UITest.hpp"
#include "ui/buttons/PelmarButton.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::Vorlin {
namespace {

class FontStylesTest : public Testing::UITest {
protected:
    // The label member is built before this body runs; the styles only have to be registered
    // before the first SetLocalizedContent.
    FontStylesTest() { LanguageStyleFontAsset::RegisterAll(); }

    Engine::Label& label = UI::Make::Text(Stage(), "Label", UI::Frame::Fill(), UI::Theme::kBody);
};

TEST_F(FontStylesTest, ALanguageWithoutItsOwnStylesUsesTheDefaultOnes) {
    SetLocalizedContent(label, "required.info", FontStyle::ScriptLargeOutline);
    EXPECT_EQ(label.Text(), "is required");
    EXPECT_EQ(label.GetFont()->Name(), "Script");
    EXPECT_GT(label.GetFontMaterial().outlineWidth, 0);
    // The outline from the previous style must not linger when a plain one follows.
    SetLocalizedContent(label, FontStyle::LinealRegularSimple);
    EXPECT_EQ(label.GetFontMaterial().outlineWidth, 0);
}

TEST_F(FontStylesTest, ALanguagesOwnStyleWithoutAMaterialChangesOnlyTheFont) {
    LanguageStyleFontAsset own = LanguageStyleFontAsset::Build();
    own.styleFontAssets[0] = {FontStyle::ScriptLargeOutline, "", Engine::Font::Load("LinealBold")};
    // The loader holds its own copy, so the change made to the local asset further down does not
    // reach the registered one.
    Engine::Assets::RegisterSettings<LanguageStyleFontAsset>("LanguageStyleFontAssets/en", [own] { return own; });
    // A weight set by hand marks the material, so that the check after the style is applied can
    // tell whether it was replaced.
    label.SetFontMaterial({.weight = 0.1f});
    SetLocalizedContent(label, FontStyle::ScriptLargeOutline);
    EXPECT_EQ(label.GetFont()->Name(), "LinealBold");
    EXPECT_EQ(label.GetFontMaterial().weight, 0.1f);

    // Two entries for one style cannot both go into the dictionary, so building it throws instead
    // of picking one.
    own.styleFontAssets[1] = own.styleFontAssets[0];
    EXPECT_THROW(own.ToDictionnary(), std::logic_error);
}

TEST_F(FontStylesTest, AButtonMeasuresItsNewTextAtItsNextLayout) {
    auto& button = Show<UI::PelmarButton>(&UI::PelmarButton::Build);
    button.SetButtonAdaptation(UI::ButtonAdaptation::TextWidth);
    SetLocalizedContent(button, "Go");
    // This frame lays the button out for its first text, which gives the width to compare with.
    // After the second text the width stays the same until another frame has run.
    Step();
    const float width = button.GetLayoutRect().Width();
    SetLocalizedContent(button, "required.info", FontStyle::ScriptShadow);
    EXPECT_EQ(button.GetLayoutRect().Width(), width);
    Step();
    EXPECT_GT(button.GetLayoutRect().Width(), width);
}

}  // namespace
}  // namespace Pelmar::Vorlin
