/*
 * Checks how a text button divides touches between its links and itself. Every action is a
 * Recorder that appends its name to one list, so the order and the number of calls show who
 * received a touch. Touch points are worked out from the laid-out text, after a frame has passed.
 */
#include <string>
#include <utility>

#include "engine/text/labels/Label.hpp"
#include "engine/text/layout/TextLayout.hpp"
#include "support/UITest.hpp"
#include "ui/buttons/TextLinkButton.hpp"

namespace Pelmar::Components {
namespace {

using testing::ElementsAre;

class TextLinkButtonTest : public Testing::UITest {
protected:
    TextLinkButtonTest() {
        label.SetText("Read the <link=\"terms\">terms</link> and <link=privacy>privacy</link> pages");
        for (const std::string id : {"terms", "privacy"}) {
            button.LinkActions.push_back({id, Recorder(id), Recorder("cancel " + id)});
        }
        // A second entry for the same link, without a cancel action: both entries must run on a
        // click, in this order.
        button.LinkActions.push_back({"terms", Recorder("terms again")});
        button.OnClick.Subscribe(Recorder("own"));
        button.OnClickCancel.Subscribe(Recorder("cancel own"));
        Step();
    }

    std::function<void()> Recorder(std::string name) {
        return [this, name = std::move(name)] { calls.push_back(name); };
    }

    Vec2 At(std::size_t place) const { return label.LayoutToWorld().MapPoint(label.Layout().CaretAt(place).Center()); }

    // Places count characters of the visible text, without tags: 2 is in "Read", 11 in "terms" and
    // 22 in "privacy".
    static constexpr std::size_t kPlainText = 2;
    static constexpr std::size_t kTerms = 11;
    static constexpr std::size_t kPrivacy = 22;

    TextLinkButton& button = Show<TextLinkButton>(&TextLinkButton::Build);
    Engine::Label& label = *button.Owner().GetComponent<Engine::Label>();
    std::vector<std::string> calls;
};

TEST_F(TextLinkButtonTest, ALinkRunsItsOwnActionsAndLeavesTheButtonAlone) {
    Hold(At(kTerms), 0.2f);
    EXPECT_EQ(button.GetTransform().LocalScale(), Vec2(1, 1));
    // A press that ends on another link cancels the first link and does not fire the second.
    Drag(At(kTerms), At(kPrivacy));
    Drag(At(kPrivacy), {0, 200});
    Tap(At(kPlainText));
    EXPECT_THAT(calls, ElementsAre("terms", "terms again", "cancel terms", "cancel privacy", "own"));
}

TEST_F(TextLinkButtonTest, ASecondFingerDoesNotChangeWhichLinkFires) {
    TouchDown(At(kPrivacy));
    Step();
    TouchDown(At(kTerms), 1);
    Step();
    TouchUp(At(kTerms), 1);
    Step();
    TouchUp(At(kPrivacy));
    Step();
    // The link under the first finger fires, although the second finger lifted earlier from
    // another.
    EXPECT_THAT(calls, ElementsAre("privacy"));
}

}  // namespace
}  // namespace Pelmar::Components
