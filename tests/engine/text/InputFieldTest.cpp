#include "engine/text/TextSceneTest.hpp"
#include "engine/text/editing/ITextEntry.hpp"
#include "engine/text/editing/InputField.hpp"
#include "engine/text/layout/TextLayout.hpp"

namespace Pelmar::Engine {
namespace {

class InputFieldTest : public Testing::TextSceneTest {
protected:
    static constexpr KeyModifiers kShift{.shift = true};
    static constexpr KeyModifiers kControl{.control = true};

    InputField& AddField(Vec2 position, Vec2 size, InputField::LineType lineType) {
        SceneObject& root = canvas.AddRectChild("Field");
        root.GetLayoutRect().Pin({0.5f, 0.5f}, position, size);
        return root.AddComponent<InputField>(AddLabel(root, "", {0, 0}, size), AddLabel(root, "Hint", {0, 0}, size),
                                             lineType);
    }

    // Turns a caret place, counted in characters from 0, into a world point for the pointer. The
    // half unit to the right puts the point just inside the character after the caret. The label's
    // own mapping is used, so the point follows the text when the field scrolls.
    static Vec2 PointOf(const InputField& field, std::size_t place) {
        const Label& label = field.TextComponent();
        return label.LayoutToWorld().MapPoint(label.Layout().CaretAt(place).Center() + Vec2{0.5f, 0});
    }

    InputField& line = AddField({0, 200}, {200, 30}, InputField::LineType::SingleLine);
    InputField& page = AddField({0, 0}, {200, 50}, InputField::LineType::MultiLine);
};

TEST_F(InputFieldTest, OnlyTheSelectedFieldTakesTypingAndTellsOfEachStep) {
    std::vector<std::string> events;
    line.Selected.Subscribe([&](const std::string&) { events.emplace_back("selected"); });
    line.ValueChanged.Subscribe([&](const std::string& text) { events.push_back(text); });
    line.EditEnded.Subscribe([&](const std::string& text) { events.push_back("ended " + text); });

    Type("lost");
    Tap({0, 200});
    EXPECT_TRUE(line.Placeholder().Enabled());
    Type("<b>");
    // The caret moves between "b" and ">", so Backspace takes the "b" and leaves "<>". The tags
    // count as plain characters here.
    Press(Key::Left);
    Press(Key::Backspace);
    Press(Key::Enter);
    Type("lost");
    EXPECT_FALSE(line.Placeholder().Enabled());
    EXPECT_THAT(events, testing::ElementsAre("selected", "<b>", "<>", "ended <>"));
    EXPECT_EQ(page.Text(), "");
}

TEST_F(InputFieldTest, KeysWorkOnWholeCharactersAndWords) {
    line.Select();
    // The "e" with its combining accent is two code points but one character, so two presses of
    // Backspace remove it and the gem.
    Type("one two e\u0301💎");
    Press(Key::Backspace);
    Press(Key::Backspace);
    EXPECT_EQ(line.Text(), "one two ");
    // This takes "two " and leaves "one ". Backspace at the start does nothing, Delete makes it
    // "ne ", and the "W" replaces the selected "n". Delete at the end does nothing either.
    Press(Key::Backspace, kControl);
    Press(Key::Home);
    Press(Key::Backspace);
    Press(Key::Delete);
    Press(Key::Right, kShift);
    Type("W");
    Press(Key::End);
    Press(Key::Delete);
    Type("!");
    EXPECT_EQ(line.Text(), "We !");
}

TEST_F(InputFieldTest, ThePointerPlacesTheCaretAndSelects) {
    line.SetText("ruby and jade");
    Tap(PointOf(line, 4));
    Type(",");
    // After the comma the text is "ruby, and jade", and places 5 to 9 enclose " and".
    Drag(PointOf(line, 5), PointOf(line, 9));
    Press(Key::Delete);
    EXPECT_EQ(line.Text(), "ruby, jade");
    // Two taps on one spot select the whole word around it, so "opal" replaces "jade" and not just
    // a letter.
    Tap(PointOf(line, 8));
    Tap(PointOf(line, 8));
    Type("opal");
    EXPECT_EQ(line.Text(), "ruby, opal");
}

TEST_F(InputFieldTest, TheClipboardCarriesLinesButNeverAPassword) {
    page.Select();
    Type("a");
    Press(Key::Enter);
    Type("b");
    // The caret goes from the end of "b" to the end of "a", so the text becomes "ac", a line break
    // and "b".
    Press(Key::Up);
    Type("c");
    Press(Key::A, kControl);
    Press(Key::X, kControl);
    EXPECT_EQ(page.Text(), "");

    line.SetContentType(InputField::ContentType::Password);
    Press(Key::Tab);
    // The single line drops the line break on pasting, so "acb" arrives, shown as three dots.
    Press(Key::V, kControl);
    EXPECT_EQ(line.Text(), "acb");
    EXPECT_EQ(line.TextComponent().Text(), "•••");
    Press(Key::A, kControl);
    // Copying from a password field must leave the clipboard as it was, still with the line break
    // that the field itself dropped.
    Press(Key::C, kControl);
    EXPECT_EQ(Service<ITextEntry>().Clipboard(), "ac\nb");

    // Too long and ending in a byte that is not valid UTF-8. The whole text is still selected, so
    // the paste replaces it, and each "x" is one byte, so the size counts characters.
    Service<ITextEntry>().SetClipboard(std::string(3 * InputField::kMaxLength, 'x') + "\xff");
    Press(Key::V, kControl);
    EXPECT_EQ(line.Text().size(), InputField::kMaxLength);
}

TEST_F(InputFieldTest, ACompositionShowsButCountsOnlyOnceItIsTyped) {
    line.Select();
    Input::Current().FeedComposition("ni");
    // Enter belongs to the composition here. If it ended the edit, the character typed below would
    // be lost.
    Press(Key::Enter);
    EXPECT_EQ(line.TextComponent().Text(), "ni");
    EXPECT_EQ(line.Text(), "");
    Type("に");
    EXPECT_EQ(line.TextComponent().Text(), "に");
    EXPECT_EQ(line.Text(), "に");
}

TEST_F(InputFieldTest, ALongTextScrollsToKeepTheCaretInView) {
    for (InputField* field : {&line, &page}) {
        const Rect view = field->GetLayoutRect().WorldBounds();
        field->Select();
        Type(std::string(100, 'm'));
        EXPECT_TRUE(view.Contains(PointOf(*field, 100)));
        EXPECT_FALSE(view.Contains(PointOf(*field, 0)));
        // Control makes Home go to the start of the whole text, which the page needs since its
        // text has wrapped onto several lines.
        Press(Key::Home, kControl);
        EXPECT_TRUE(view.Contains(PointOf(*field, 0)));
    }
    // The pointer is over the page at the middle. Its caret was just put at the start, so only the
    // wheel can bring the end back into view.
    TurnWheel({0, 0}, -30);
    Advance(1);
    EXPECT_TRUE(page.GetLayoutRect().WorldBounds().Contains(PointOf(page, 100)));
}

TEST_F(InputFieldTest, AFieldCanBeDestroyedWhileItIsEdited) {
    // The field is destroyed from inside its own notification, while it is still handling the
    // typed "a". The "b" then comes with the destroyed field as the last one selected, and the
    // page must still take over.
    line.ValueChanged.Subscribe([&](const std::string&) { line.Owner().Destroy(); });
    line.Select();
    Type("a");
    Type("b");
    page.Select();
    Type("c");
    EXPECT_EQ(page.Text(), "c");
}

}  // namespace
}  // namespace Pelmar::Engine
