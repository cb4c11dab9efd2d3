/*
 * Presents the confirmation popup on a launched app and checks which taps are answered, who takes
 * the popup down, and how the two buttons divide the card. The fixture launches the app in its
 * constructor, and Show brings in the awaiter before the popup, since the awaiter is both the
 * popup's presenter and the receiver of its answers. The tests then tap through the real input
 * path and read the answers back from the awaiter.
 */
#include <vector>

#include "app/data/config/Facade.hpp"
#include "app/screens/popups/AwaitingScreen.hpp"
#include "app/screens/popups/ConfirmationPopupView.hpp"
#include "app/screens/popups/ConfirmationPopupViewController.hpp"
#include "support/AppTest.hpp"
#include "ui/buttons/PelmarButton.hpp"

namespace Pelmar::Testing {

class ConfirmationPopupTest : public AppTest {
protected:
    using Popup = Vorlin::ConfirmationPopupViewController;

    ConfirmationPopupTest() { Launch(); }

    // Each presentation is followed by Settle, so the awaiter is in place before it presents the
    // popup, and the popup is at rest before a test taps or measures it.
    Popup& Show(AwaitingScreen& awaiter) {
        UI::UIViewController::Create<UI::UIViewController>().Present(awaiter, false);
        Settle();
        auto& popup =
            UI::UIViewController::Create<Popup>(&awaiter, Vorlin::Facade::MainConfig().restartConfirmationData,
                                                Color::Hex(0x8A45CE), Color::Hex(0xA060E0), Color::Hex(0x8A45CE));
        awaiter.Present(popup, true);
        Settle();
        return popup;
    }
    /// The cancel button, then the validate button.
    static std::vector<UI::PelmarButton*> Buttons() {
        return Get<Vorlin::ConfirmationPopupView>().Owner().FindAllInChildren<UI::PelmarButton>();
    }
};

TEST_F(ConfirmationPopupTest, OnlyTheButtonsAnswerAndTheAwaiterDismisses) {
    auto& awaiter = UI::UIViewController::Create<AwaitingScreen>();
    awaiter.dismissOnAnswer = false;
    Popup& popup = Show(awaiter);
    // The origin is the screen's middle and y grows upwards, so this point lies 20 points below
    // the top edge, on the backdrop: y is 380 on a screen 800 points high.
    Tap(Vec2{0, Engine::Screen::SizeInPoints().y / 2 - 20});
    Settle();
    EXPECT_TRUE(awaiter.answers.empty());

    // Both buttons can be pressed in one showing because the awaiter is told not to dismiss.
    // Cancel answers false and validate true, so the order of the taps is the order of the list.
    Tap(*Buttons().at(0));
    Tap(*Buttons().at(1));
    Settle();
    EXPECT_EQ(awaiter.answers, (std::vector<bool>{false, true}));
    EXPECT_FALSE(popup.IsDismissed());

    awaiter.dismissOnAnswer = true;
    Tap(*Buttons().at(1));
    Settle();
    EXPECT_EQ(awaiter.answers.size(), 3u);
    EXPECT_FALSE(FindScreen<Popup>());
}

TEST_F(ConfirmationPopupTest, TheButtonsShareTheCardEvenly) {
    Show(UI::UIViewController::Create<AwaitingScreen>());
    const std::vector<UI::PelmarButton*> buttons = Buttons();
    ASSERT_EQ(buttons.size(), 2u);
    // With margins of 20 and a gap of 10, a card 300 points wide leaves (300 - 40 - 10) / 2 = 125
    // for each button.
    const Rect cancel = buttons[0]->GetLayoutRect().WorldBounds();
    const Rect validate = buttons[1]->GetLayoutRect().WorldBounds();
    const Rect card = buttons[0]->GetLayoutRect().ParentRect()->WorldBounds();
    EXPECT_NEAR(cancel.Min().x - card.Min().x, 20, 0.5f);
    EXPECT_NEAR(card.Max().x - validate.Max().x, 20, 0.5f);
    EXPECT_NEAR(validate.Min().x - cancel.Max().x, 10, 0.5f);
    EXPECT_NEAR(cancel.width, validate.width, 0.5f);
    EXPECT_EQ(buttons[0]->TextComponent().FontSize(), buttons[1]->TextComponent().FontSize());
    EXPECT_NEAR(card.Min().y, cancel.Min().y - 20, 0.5f);
}

}  // namespace Pelmar::Testing
