/*
 * Presses real buttons through simulated touches and checks what they report. AddButton subscribes
 * to both click events, which append to one list, so a test reads clicks and cancels in the order
 * they came. Layout tests instead change text, icon or width, step a frame or two, and then
 * measure the result.
 */
#include "support/UITest.hpp"
#include "ui/buttons/PelmarButton.hpp"
#include "ui/theme/Make.hpp"
#include "ui/widgets/LoadingRing.hpp"

namespace Pelmar::UI {
namespace {

using ::testing::ElementsAre;

class ButtonsTest : public Testing::UITest {
protected:
    template <class Button>
    Button& AddButton(Vec2 size, Vec2 position = {0, 0}) {
        // The size is pinned while the template is being built, so the instance starts out with
        // it.
        Button& button = Show<Button>([&]() -> Button& {
            Button& built = Button::Build();
            built.GetLayoutRect().Pin(Anchor::kCenter, position, size);
            return built;
        });
        button.OnClick.Subscribe([this] { outcomes.emplace_back("click"); });
        button.OnClickCancel.Subscribe([this] { outcomes.emplace_back("cancel"); });
        Step();
        return button;
    }

    std::vector<std::string> outcomes;
};

TEST_F(ButtonsTest, ASmallButtonClicksWithinItsLeastTouchAreaAndCancelsWhenTheFingerSlidesOff) {
    auto& button = AddButton<BetterButton>({30, 20});
    // The button reaches 15 by 10 points from its centre, yet a tap 23 away on both axes counts
    // and one at 28 does not. That miss reports no cancel either.
    Tap({23, 23});
    Tap({28, 0});
    Drag({0, 0}, {100, 0});
    button.SetInteractable(false);
    Tap({0, 0});
    EXPECT_THAT(outcomes, ElementsAre("click", "cancel"));
}

TEST_F(ButtonsTest, ASecondFingerDoesNotRelease) {
    auto& button = AddButton<BetterButton>({60, 60});
    TouchDown({0, 0});
    TouchDown({5, 5}, 1);
    Step();
    TouchUp({5, 5}, 1);
    Advance(0.3f);
    EXPECT_TRUE(outcomes.empty());
    // The first finger is still down, so the button must stay shrunk after the second has lifted.
    EXPECT_FLOAT_EQ(button.animatedLayoutRect->LocalScale().x, 0.85f);

    TouchUp({0, 0});
    Advance(0.3f);
    EXPECT_THAT(outcomes, ElementsAre("click"));
    EXPECT_FLOAT_EQ(button.animatedLayoutRect->LocalScale().x, 1);
}

TEST_F(ButtonsTest, ALoadingButtonRefusesTapsUntilItsOwnRingHasGrownOnce) {
    auto& first = AddButton<PelmarButton>({200, 50});
    auto& second = AddButton<PelmarButton>({200, 50}, {0, 100});
    int stopped = 0;
    first.StartLoading();
    second.StartLoading();
    // Asked to stop straight away, the button is still loading at 0.5 seconds and calls back by
    // 1.1.
    first.StopLoading([&] { ++stopped; });
    Advance(0.5f);
    Tap({0, 0});
    // A refused tap reports a cancel and gives no haptic tick.
    EXPECT_EQ(Fakes().haptics.ticks, 0);

    Advance(0.6f);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(first.TextComponent().Alpha(), 1);
    // The first ring's end must leave the second turning, or it could never end.
    second.StopLoading([&] { ++stopped; });
    Step();
    Tap({0, 100});
    EXPECT_EQ(stopped, 2);
    EXPECT_THAT(outcomes, ElementsAre("cancel", "click"));
    EXPECT_EQ(Fakes().haptics.ticks, 1);
}

TEST_F(ButtonsTest, TheLabelIsCentredUntilItWouldReachTheIcon) {
    auto& button = AddButton<PelmarButton>({300, 50});
    button.SetText("Continue");
    button.SetIconOption(IconOption::Left);
    const auto& label = button.TextComponent().GetLayoutRect();
    Step();
    EXPECT_EQ(label.WorldBounds().Center().x, 0);

    button.GetLayoutRect().SetWidth(150);
    Step();
    EXPECT_GT(label.WorldBounds().x, button.IconComponent().GetLayoutRect().WorldBounds().Max().x);
    // The right edge of the button is at 75, so the label ends 25 points inside it.
    EXPECT_FLOAT_EQ(label.WorldBounds().Max().x, 50);
}

TEST_F(ButtonsTest, AButtonThatFollowsItsTextStopsAtItsLargestSize) {
    auto& button = AddButton<PelmarButton>({100, 80});
    button.SetButtonAdaptation(ButtonAdaptation::TextWidth);
    button.SetText("Share");
    Step(2);
    // The width is the text plus 50 points of margin, and the height drops from 80 to 50.
    EXPECT_NEAR(button.GetLayoutRect().Width(), 50 + button.TextComponent().RenderedSize().x, 0.5f);
    EXPECT_FLOAT_EQ(button.GetLayoutRect().Height(), 50);

    button.SetText("Share this picture with every one of your friends");
    Step(2);
    EXPECT_NEAR(button.GetLayoutRect().Width(), 295, 5);
}

}  // namespace
}  // namespace Pelmar::UI
