/*
 * Fills in form fields as a player would, by tapping and typing, and checks titles, colours and
 * sizes. Text boxes are verified when an edit ends, which happens when another field is tapped, so
 * tests move between boxes to bring errors up and to clear them. Checkbox and scrolling tests also
 * advance the clock, because fades and movement take time. Expected log messages are taken out of
 * the log as part of the checks.
 */
#include "engine/graphics/Sprite.hpp"
#include "engine/interface/canvas/CanvasGroup.hpp"
#include "ui/forms/FieldDelegates.hpp"
#include "ui/forms/FormTest.hpp"
#include "ui/forms/KeyboardScrolling.hpp"
#include "ui/views/UIFactory.hpp"

namespace Pelmar::Components {
namespace {

using Engine::Image;
using Engine::Label;
using testing::ElementsAre;
using testing::HasSubstr;

class FormFieldsTest : public Testing::FormTest {
protected:
    static const std::string& TitleOf(const PelmarTextBox& box) {
        return PartOf(box, "Title").GetComponent<Label>()->Text();
    }
    void TapOn(const PelmarTextBox& box) { Tap(MiddleOf(box.Input().Owner())); }
};

TEST_F(FormFieldsTest, ATextBoxShowsItsErrorAfterAnEditUntilItIsSelectedAgain) {
    PelmarTextBox& name = Add(FormField::TextField("Name"));
    PelmarTextBox& mail = Add(FormField::MailField("Mail"));
    const Label& typed = mail.Input().TextComponent();
    const float width = typed.BoxSize().x;

    TapOn(name);
    TapOn(mail);
    // Leaving a box without having typed does not bring up an error.
    EXPECT_EQ(TitleOf(name), "Name");
    Type(std::string(60, 'a'));
    // Text too long for the box keeps its size and is not shrunk to fit.
    EXPECT_EQ(typed.FontSize(), mail.Input().Placeholder().FontSize());
    TapOn(name);
    EXPECT_EQ(TitleOf(mail), Loc::Localized("no.looklike.email"));
    EXPECT_EQ(typed.GetColor(), mail.Data().ErrorColor);
    EXPECT_TRUE(PartOf(mail, "ErrorOutline").GetComponent<Image>()->Enabled());
    // The error state leaves less room for the text. The full width returns once the box is
    // selected again.
    EXPECT_LT(typed.BoxSize().x, width);

    // Goes into the name box: a blank counts as an edit but not as a name.
    Type(" ");
    TapOn(mail);
    EXPECT_EQ(TitleOf(name), "Name is required");
    EXPECT_EQ(TitleOf(mail), "Mail");
    EXPECT_EQ(typed.GetColor(), mail.Data().TextColor);
    EXPECT_FALSE(PartOf(mail, "ErrorOutline").GetComponent<Image>()->Enabled());
    EXPECT_EQ(typed.BoxSize().x, width);
}

TEST_F(FormFieldsTest, TheEyeShowsAPasswordAndKeepsTheFocus) {
    PelmarTextBox& password = Add(FormField::PasswordField("Password"));
    // Looked up once by its first name. The same object later shows the other sprite.
    Engine::SceneObject& eye = PartOf(password, "eye_off");
    TapOn(password);
    Type("abc");
    EXPECT_EQ(password.Input().TextComponent().Text(), "•••");
    Tap(MiddleOf(eye));
    // Reaches the box without another tap, so the eye must not have taken the focus.
    Type("d");
    EXPECT_EQ(password.Input().TextComponent().Text(), "abcd");
    EXPECT_EQ(eye.GetComponent<Image>()->GetSprite(), Engine::Sprite::Load("eye_on"));
    EXPECT_EQ(TitleOf(password), "Password");
}

TEST_F(FormFieldsTest, APlainTextBoxTakesTheDefaultFontAndItsDatasHeight) {
    // The default has to be set before the box is created.
    PelmarTextBox::SetDefaultTextFontMaterials({Engine::Font::Load("Script")});
    auto& box = UI::UIFactory::Create<PelmarTextBox>();
    box.SetData(std::make_shared<TextBoxData>("x", "operation.canceled", nullptr, TextContentType::Name));
    // Data without a delegate is accepted with a logged error, and Verify throws later for the
    // same reason.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("field delegate needed")));
    // Changed before the box joins the form, which is when the height has to hold.
    box.Data().TextboxHeight = 70;
    Add(box);
    EXPECT_EQ(box.GetLayoutRect().Height(), 70);
    EXPECT_EQ(box.Input().Placeholder().GetFont()->Name(), "Script");
    EXPECT_EQ(box.Input().Placeholder().Text(), Loc::Localized("operation.canceled"));
    EXPECT_THROW(box.Verify(), std::logic_error);
}

TEST_F(FormFieldsTest, ACheckboxTogglesFromItsBoxAndOptionallyItsLabel) {
    ClassicPelmarCheckbox& terms = Add(FormField::CheckboxField("I agree to the terms"));
    const Image& outline = *PartOf(terms, "ui/checkbox_outline").GetComponent<Image>();
    int changes = 0;
    terms.Data().OnStateChange = [&] { ++changes; };
    terms.Data().NeedToBeChecked = true;
    // A box that must be ticked fails while unticked and colours its outline as an error. Ticking
    // it clears that.
    EXPECT_FALSE(terms.Verify());
    EXPECT_EQ(outline.GetColor(), terms.Data().ErrorColor);

    Tap(MiddleOf(PartOf(terms, "Text")));
    Advance(0.25f);
    EXPECT_EQ(terms.GetPayload(), "True");
    EXPECT_EQ(outline.GetColor(), terms.Data().CheckColor);
    EXPECT_EQ(terms.OnDisplayGroup->Alpha(), 1);
    EXPECT_EQ(terms.OffDisplayGroup->Alpha(), 0);

    terms.Data().ClickOnText = false;
    // Neither a tap on the label, now switched off, nor a request for the state it already has may
    // count as a change.
    Tap(MiddleOf(PartOf(terms, "Text")));
    terms.AnimateCheck(true, true);
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("already True")));
    EXPECT_EQ(changes, 1);

    // An unknown sound is logged as an error, but the box must still untick.
    terms.TickOffAudioID = "NoSuchSound";
    Tap(MiddleOf(outline.Owner()));
    EXPECT_FALSE(terms.Checked());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("NoSuchSound")));
    // Ticked again right after the tap, so the display has to end on the newer state.
    terms.SetChecked(true);
    Advance(0.25f);
    EXPECT_EQ(terms.OnDisplayGroup->Alpha(), 1);
}

TEST_F(FormFieldsTest, ACheckboxCentresAShortLabelAndGrowsWithALongOne) {
    ClassicPelmarCheckbox& brief = FormField::CheckboxField("News");
    brief.Data().CenteredInComponent = true;
    Add(brief);
    // Box and label are centred together: if the outline starts at -40, the text must end at 40.
    EXPECT_NEAR(PartOf(brief, "ui/checkbox_outline").GetLayoutRect().WorldBounds().x,
                -PartOf(brief, "Text").GetLayoutRect().WorldBounds().Max().x, 0.01f);

    auto& wordy = Add(FormField::CheckboxField("Please send me a letter whenever there are new pictures to paint"));
    EXPECT_GT(wordy.GetLayoutRect().Height(), brief.GetLayoutRect().Height());

    // This checkbox needs the classic kind of data. The plain kind is refused with an error and
    // the old data stays.
    wordy.SetData(std::make_shared<CheckboxData>("Plain", std::make_shared<CheckboxFieldDelegate>()));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("'ClassicCheckboxData' instead")));
    EXPECT_NE(wordy.Data().TextLocKey, "Plain");
}

TEST_F(FormFieldsTest, TheFormRisesOnlyAsFarAsTheEditedBoxNeeds) {
    auto& scrolling = container.AddComponent<KeyboardScrolling>();
    std::vector<PelmarTextBox*> boxes;
    for (int i = 0; i < 6; ++i) scrolling.AddInputField(*boxes.emplace_back(&Add(FormField::TextField("Name"))));
    const auto edit = [&](int index) {
        TapOn(*boxes[index]);
        Advance(0.25f);
        // The bottom edge of the box after the form has moved, with 0 at mid-screen.
        return boxes[index]->GetLayoutRect().WorldBounds().y;
    };

    edit(0);
    EXPECT_EQ(container.GetTransform().Position().y, 0);
    // Box 5 is raised until its bottom edge is at 0. Going on to box 4, which is higher up, must
    // lower the form again to put that one at 0.
    EXPECT_NEAR(edit(5), 0, 0.01f);
    EXPECT_NEAR(edit(4), 0, 0.01f);
    // Enter ends the edit, and the form returns to its place.
    Press(Engine::Key::Enter);
    Advance(0.25f);
    EXPECT_NEAR(container.GetTransform().Position().y, 0, 0.01f);
}

}  // namespace
}  // namespace Pelmar::Components
