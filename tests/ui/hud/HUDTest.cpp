/*
 * Checks that loading overlays block the screen while they are up and give it back afterwards. A
 * button built first lies underneath and counts its clicks, so a tap that reaches it proves that
 * nothing covers the middle of the screen. Time is advanced by hand past each fade, because the
 * overlays come and go over several frames.
 */
#include "engine/scene/Scene.hpp"
#include "support/UITest.hpp"
#include "ui/buttons/BetterButton.hpp"
#include "ui/hud/HUDController.hpp"
#include "ui/hud/LoadingHUDView.hpp"
#include "ui/hud/LoadingView.hpp"

namespace Pelmar::UI {
namespace {

class HUDTest : public Testing::UITest {
protected:
    HUDTest() {
        Show<BetterButton>(BetterButton::Build).OnClick.Subscribe([this] { ++clicks_; });
        Step();
    }

    bool ScreenTakesTaps() {
        clicks_ = 0;
        Tap({0, 0});
        return clicks_ == 1;
    }
    static std::size_t HUDCount() { return Engine::Scene::Current().FindAll<LoadingHUDView>().size(); }

private:
    int clicks_ = 0;
};

TEST_F(HUDTest, OneHideFreesTheScreenHoweverTheShowsOverlapped) {
    // Both passes expect one error for the second show: in the first the HUD is fully up, in the
    // second its 0.2 s hide has run for only three frames.
    for (const bool duringAHide : {false, true}) {
        HUDController::ShowLoadingHUD({"Loading", "One moment"}, 0.2f);
        Advance(0.3f);
        if (duringAHide) HUDController::Hide(0.2f);
        Step(3);
        HUDController::ShowLoadingHUD({"Again"}, 0.2f);
        EXPECT_EQ(log.TakeErrors().size(), 1u);
        Advance(0.5f);
        EXPECT_EQ(HUDCount(), 1u);
        EXPECT_FALSE(ScreenTakesTaps());

        HUDController::Hide(0.2f);
        Advance(0.3f);
        EXPECT_EQ(HUDCount(), 0u);
        EXPECT_TRUE(ScreenTakesTaps());
    }
}

TEST_F(HUDTest, TheLoadingPanelTakesFourFifthsOfAPhoneAndItsOwnSpacings) {
    LoadingHUDView& view = Show<LoadingHUDView>(LoadingHUDView::Build);
    // The height goes in before Init, so that the layout can use it.
    view.titleZoneHeight = 80;
    view.Init();
    const Engine::SceneObject& panel = *view.Owner().FindChild("Panel");
    const float width = Engine::Screen::SizeInPoints().x * 0.8f;

    EXPECT_FLOAT_EQ(panel.GetLayoutRect().Width(), width);
    EXPECT_EQ(panel.FindChild("Logo")->GetLayoutRect().Size(), Vec2(width / 5));
    EXPECT_FLOAT_EQ(panel.FindChild("Title")->GetLayoutRect().Height(), 80);
}

TEST_F(HUDTest, TheLoadingViewFadesBothWaysAndBlocksUntilRemoved) {
    LoadingView& view = LoadingView::AddView();
    view.AnimateShow(0.2f);
    Advance(0.3f);
    EXPECT_EQ(view.GetCanvasGroup()->Alpha(), 1);
    EXPECT_FALSE(ScreenTakesTaps());
    view.AnimateHide(0.2f);
    Advance(0.3f);
    EXPECT_EQ(view.GetCanvasGroup()->Alpha(), 0);

    // A finished hide leaves the view in place with alpha 0; it takes the removal to give the taps
    // back.
    LoadingView::RemoveViews();
    Step();
    EXPECT_TRUE(ScreenTakesTaps());
}

}  // namespace
}  // namespace Pelmar::UI
