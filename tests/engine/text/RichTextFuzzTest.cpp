/*
 * Feeds odd and randomly changed markup to the parser and to a label, to show that no input makes
 * them fail. Fixed edge cases run first, then mutations of three ordinary samples. Both go through
 * the same check, which prints the markup on a failed expectation so that the case can be
 * repeated.
 */
#include "engine/text/TextSceneTest.hpp"
#include "engine/text/layout/StyledText.hpp"
#include "support/Mutations.hpp"

namespace Pelmar::Engine {
namespace {

class RichTextFuzzTest : public Testing::TextSceneTest {
protected:
    /// The runs cover the text in order, and a label lays it out, draws it and finds its links without failing.
    void ExpectReadable(Label& label, const std::string& markup) {
        // A run stores only its end and starts where the one before it ended. Ends that never go
        // back and a last end equal to the text's length therefore prove that the runs leave no
        // gap. Text without runs must be empty.
        const StyledText styled = StyledText::Parse(markup);
        std::size_t end = 0;
        for (const StyledText::Run& run : styled.runs) {
            EXPECT_GE(run.end, end) << markup;
            EXPECT_GT(run.style.scale, 0) << markup;
            end = run.end;
        }
        EXPECT_EQ(end, styled.codePoints.size()) << markup;

        // Links are looked up at the label's middle and near its left edge. The results don't
        // matter, only that the lookup copes with any layout.
        label.SetText(markup);
        EXPECT_GE(label.PreferredHeight(), 0) << markup;
        (void)label.LinkAt({0, 0});
        (void)label.LinkAt({-140, 8});
        RecordFrame();
    }
};

TEST_F(RichTextFuzzTest, AnyMarkupIsShownWithoutFailing) {
    Label& label = AddLabel(canvas, "", {0, 0}, {300, 40});
    label.SetRichText(true);
    // Automatic sizing sends the markup through the fitting of sizes as well as the plain layout.
    label.SetAutoSizeRange(4, 40);
    const std::string samples[] = {
        R"(Read the <link="terms"><b>terms</b></link> and the <color=#E05A8C>privacy</color> policy)",
        "<size=80%>Level</size> <b>3</b><br>Zoé collects 12 <color=#ffffff>gems</color>",
        "plain text with < and > and <unknown> tags",
    };
    // These cover huge and tiny numbers, empty values, closing tags without an opening one, and
    // bytes that are not UTF-8. The length of 10 keeps the NUL, which would otherwise end the
    // string after "nul".
    const std::string edges[] = {
        "<size=2147483647%>big</size>",
        "<size=1%>small</size>",
        "<link=>",
        "<link=\"\">x</link>",
        "<color=#>",
        "</b></b></link></size></color>",
        "<<<<>>>>",
        "<br><br><br><br><br><br><br><br>",
        "\xff\xfe<b>\xc0</b>",
        std::string("nul\0inside", 10),
    };
    for (const std::string& markup : edges) ExpectReadable(label, markup);

    // The second list holds pieces of tags and special characters, so that mutations come close to
    // real markup rather than being mere noise.
    Testing::Mutations mutations({std::begin(samples), std::end(samples)},
                                 {"<b>", "</b>", "<br>", "<size=", "%>", "<color=#", "<link=\"", "\">", "</link>", "<",
                                  ">", "\xe2\x80\x8b", "\n", "\t", "\xf0\x9f\x92\x8e"});
    for (int run = Testing::Mutations::Runs(200); run > 0; --run) ExpectReadable(label, mutations.Next());
}

}  // namespace
}  // namespace Pelmar::Engine
