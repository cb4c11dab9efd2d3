/*
 * Checks how screens are presented, dismissed and destroyed, mostly by comparing the journal of
 * hooks. Screens form a chain from the root, and a dismissal removes what the screen has
 * presented, or the screen itself when it is the top one. Time is stepped by hand, so the tests
 * can act in the middle of a transition or within the frame in which a screen ends.
 */
#include <stdexcept>

#include "core/messaging/MessageBus.hpp"
#include "engine/interface/canvas/Canvas.hpp"
#include "engine/scene/Scene.hpp"
#include "ui/screens/ScreenTest.hpp"
#include "ui/screens/ViewsAppearMessage.hpp"

namespace Pelmar::UI {
namespace {

class UIViewControllerTest : public ScreenTest {
protected:
    // Each loaded view is a child of the canvas, so 1 means that only the root's is left.
    static std::size_t ViewsOnCanvas() { return UIViewController::MainCanvas().GetTransform().Children().size(); }

    JournalScreen& root = NewRoot();
};

TEST_F(UIViewControllerTest, AScreenSlidesInAndOutWithItsHooksInOrder) {
    MessageBus::Subscribe<ViewsAppearMessage>(
        [&](const ViewsAppearMessage& message) { journal += message.screenName + ":" + message.className + " "; });
    const Handle<JournalScreen> page = &NewScreen("page");
    root.Present(*page, true, Note("shown"));
    const Engine::LayoutRect& rect = page->MainView().GetLayoutRect();
    EXPECT_NEAR(rect.Position().y, -rect.Height(), 0.01f);
    EXPECT_EQ(page->MainView().GetSortingOrder(), root.MainView().GetSortingOrder() + 100);
    // Taps during a transition are caught by the presenter on the way in and by the leaving page
    // on the way out; between the two a tap writes nothing.
    Tap({0, 0});
    EXPECT_EQ(TakeJournal(), "page.load page.layout page.will root.caught ");
    EXPECT_TRUE(root.IsOn());

    Advance(kTransitionSeconds);
    Tap({0, 0});
    EXPECT_EQ(TakeJournal(), "page:JournalScreen page.did shown ");
    EXPECT_NEAR(rect.Position().y, 0, 0.01f);
    EXPECT_FALSE(root.IsOn());

    page->Dismiss(true, Note("dismissed"));
    Tap({0, 0});
    EXPECT_EQ(TakeJournal(), "root.will page.caught ");
    Advance(kTransitionSeconds);
    EXPECT_EQ(TakeJournal(), "page.gone root:JournalScreen root.did dismissed ");
    EXPECT_FALSE(page);
    EXPECT_EQ(root.PresentedViewController(), nullptr);
    EXPECT_EQ(ViewsOnCanvas(), 1u);
}

TEST_F(UIViewControllerTest, DismissingFromBelowDropsTheMiddleAndAnimatesTheTop) {
    const Handle<JournalScreen> a = &Over(root, "a");
    const Handle<JournalScreen> top = &Over(Over(*a, "b"), "top");
    root.Dismiss(true, Note("done"));
    // Only the root hears of the turn: a and b are gone, and the top one is already on its way
    // out.
    UIViewController::OrientationDidChange();
    EXPECT_EQ(TakeJournal(), "a.gone b.gone root.will root.turned ");
    Step();
    EXPECT_FALSE(a);
    EXPECT_TRUE(top);

    Advance(kTransitionSeconds);
    EXPECT_EQ(TakeJournal(), "top.gone root.did done ");
    EXPECT_FALSE(top);
    EXPECT_EQ(ViewsOnCanvas(), 1u);
}

TEST_F(UIViewControllerTest, ADismissedScreenCanBeReadForTheRestOfTheFrameAndBuildsNoView) {
    const Handle<JournalScreen> page = &NewScreen("page");
    root.Present(*page, false, [&] { page->Dismiss(false); });
    EXPECT_TRUE(root.IsOn());
    EXPECT_EQ(root.PresentedViewController(), nullptr);

    TakeJournal();
    // The dismissed screen lives until the frame ends, but asking for its view must not load a new
    // one, so the journal holds only "again".
    page->MainView();
    page->Dismiss(true, Note("again"));
    EXPECT_EQ(TakeJournal(), "again ");
    Step();
    EXPECT_FALSE(page);
    EXPECT_EQ(ViewsOnCanvas(), 1u);
}

TEST_F(UIViewControllerTest, ADismissalDuringTheShowAnimationLeavesThePresenterOn) {
    for (const bool animated : {false, true}) {
        root.Present(NewScreen("page"), true, Note("shown"));
        Advance(0.2f);
        TakeJournal();
        root.Dismiss(animated);
        // Longer than the whole show, to prove that its end no longer comes to write "shown" or to
        // switch the root off.
        Advance(1);
        EXPECT_EQ(TakeJournal(), "root.will page.gone root.did ");
        EXPECT_TRUE(root.IsOn());
        EXPECT_EQ(ViewsOnCanvas(), 1u);
    }
}

TEST_F(UIViewControllerTest, ASecondDismissalJoinsTheFirstOrCutsItShort) {
    JournalScreen& page = Over(root, "page");
    UIViewController::Callback lateCompletion;
    // This animation hands its end to the test, so the page goes on leaving until something else
    // finishes the dismissal.
    page.hideAnimation_ = [&](UIViewController::Callback done) { lateCompletion = std::move(done); };
    page.Dismiss(true, Note("first"));
    page.Dismiss(true, Note("second"));
    EXPECT_EQ(TakeJournal(), "root.will ");

    root.Dismiss(false, Note("third"));
    EXPECT_EQ(root.PresentedViewController(), nullptr);
    // The late end comes twice, before and after the page is freed, and neither call may add to
    // the journal.
    lateCompletion();
    Step();
    lateCompletion();
    EXPECT_EQ(TakeJournal(), "page.gone root.did first second third ");
    EXPECT_EQ(ViewsOnCanvas(), 1u);
}

TEST_F(UIViewControllerTest, AScreenPresentedWhileAnotherLeavesStaysLinked) {
    Over(root, "old").Dismiss(true);
    Advance(0.2f);
    JournalScreen& next = NewScreen("next");
    root.Present(next, true);
    // The old screen ends here at 0.2 + 0.4 = 0.6 s while the next one is only at 0.4 s, so the
    // root still catches the tap. That end must not clear the link to the next screen.
    Advance(0.4f);
    Tap({0, 0});
    Advance(1);
    EXPECT_EQ(root.PresentedViewController(), &next);
    EXPECT_EQ(TakeJournal(), "root.will next.load next.layout next.will old.gone root.caught next.did ");
}

TEST_F(UIViewControllerTest, AScreenPresentedAgainByItsDismissalGetsANewView) {
    const Handle<JournalScreen> page = &Over(root, "page");
    // The completion runs before the page is freed, so presenting it again keeps the object alive
    // and only its old view goes.
    page->Dismiss(false, [&] { root.Present(*page, false); });
    Step();
    EXPECT_EQ(TakeJournal(), "root.will page.gone root.did page.load page.layout page.will page.did ");
    EXPECT_TRUE(page->IsOn());
    EXPECT_EQ(ViewsOnCanvas(), 2u);
}

TEST_F(UIViewControllerTest, ScreensSeeTheNewSizeWhenTheDeviceTurns) {
    const Vec2 before = root.MainView().GetLayoutRect().Size();
    Engine::Screen::SetOrientation(Engine::ScreenOrientation::Landscape);
    UIViewController::OrientationDidChange();
    EXPECT_EQ(root.MainView().GetLayoutRect().Size(), Vec2(before.y, before.x));
}

TEST_F(UIViewControllerTest, OnlyTheSecondStepOfCreationMayBuildTheView) {
    struct Hasty : UIViewController {
        Hasty() { MainView(); }
    };
    struct Patient : UIViewController {
        // The layer can be named before the view exists; once the view is loaded, a new name is
        // refused with an error and the layer stays UI.
        Patient() { SetSortingLayerName("UI"); }
        void Init() override { MainView(); }
    };
    EXPECT_THROW(UIViewController::Create<Hasty>(), std::logic_error);

    auto& patient = UIViewController::Create<Patient>();
    EXPECT_TRUE(patient.IsViewLoaded());
    EXPECT_EQ(patient.MainView().Owner().Name(), "Patient");
    patient.SetSortingLayerName("HUD");
    EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));
    EXPECT_EQ(patient.MainView().GetSortingLayer(), Engine::SortingLayer::UI);
}

}  // namespace
}  // namespace Pelmar::UI
