/*
 * Checks that a confirmation popup still closes when the screen it should answer to is gone, for
 * each of its two buttons.
 */
#include "app/data/config/Facade.hpp"
#include "app/screens/popups/AwaitingScreen.hpp"
#include "app/screens/popups/ConfirmationPopupView.hpp"
#include "app/screens/popups/ConfirmationPopupViewController.hpp"
#include "support/AppTest.hpp"
#include "ui/buttons/PelmarButton.hpp"

namespace Pelmar::Testing {
namespace {

using Popup = Vorlin::ConfirmationPopupViewController;
using AbandonedPopupTest = AppTest;

// Found by the monkey: the screen that waited for the answer had gone, and the popup took every touch for good.
TEST_F(AbandonedPopupTest, AConfirmationWhoseAwaiterHasGoneClosesOnEitherAnswer) {
    Launch();
    for (const int button : {0, 1}) {
        // Presenter and awaiter are separate screens, so the awaiter can go while the popup stays
        // up on the presenter.
        auto& presenter = UI::UIViewController::Create<AwaitingScreen>();
        UI::UIViewController::Create<UI::UIViewController>().Present(presenter, false);
        auto& awaiter = UI::UIViewController::Create<AwaitingScreen>();
        auto& popup =
            UI::UIViewController::Create<Popup>(&awaiter, Vorlin::Facade::MainConfig().restartConfirmationData,
                                                Color::Hex(0x8A45CE), Color::Hex(0xA060E0), Color::Hex(0x8A45CE));
        presenter.Present(popup, true);
        Settle();
        // Gone before the tap, so the awaiter can no longer dismiss the popup as `AwaitingScreen`
        // otherwise does on an answer.
        awaiter.Dismiss(false);
        Settle();

        Tap(*Get<Vorlin::ConfirmationPopupView>().Owner().FindAllInChildren<UI::PelmarButton>().at(button));
        Settle();
        EXPECT_EQ(FindScreen<Popup>(), nullptr) << button;
        // Clears the stage for the second button.
        presenter.Dismiss(false);
        Settle();
    }
}

}  // namespace
}  // namespace Pelmar::Testing
