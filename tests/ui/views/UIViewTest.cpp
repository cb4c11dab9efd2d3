/*
 * Checks how views are made from templates, joined into a tree and faded. CurtainView counts its
 * layouts and carries a canvas group for the fades. It can be created only once its template is
 * registered, which the first test leaves out on purpose.
 */
#include <stdexcept>

#include "engine/interface/canvas/Canvas.hpp"
#include "engine/interface/canvas/CanvasGroup.hpp"
#include "ui/screens/ScreenTest.hpp"
#include "ui/views/UIFactory.hpp"
#include "ui/views/UIFadeView.hpp"

namespace Pelmar::UI {
namespace {

using UIViewTest = ScreenTest;

struct CurtainView : UIFadeView {
    static CurtainView& Build() {
        auto& view = BuildRoot<CurtainView>();
        view.Owner().AddComponent<Engine::CanvasGroup>();
        return view;
    }
    void SetLayout() override { ++layouts; }

    int layouts = 0;
};

TEST_F(UIViewTest, AViewWithoutATemplateCannotBeMade) {
    EXPECT_FALSE(UIFactory::Load<CurtainView>());
    EXPECT_THROW(UIFactory::Create<CurtainView>(), std::logic_error);
}

TEST_F(UIViewTest, ChildrenShareTheCanvasAndTheLayoutAndSubObjectsTheEnd) {
    Engine::Assets::RegisterTemplates<CurtainView>();
    UIView& parent = UIFactory::Create<UIView>();
    UIView& doomed = UIFactory::Create<UIView>();
    CurtainView& child = UIFactory::Create<CurtainView>();
    const Handle<Engine::SceneObject> extra = &Engine::SceneObject::Create("extra");
    parent.AddSubView(doomed);
    parent.AddSubView(child);
    child.AddSubObject(*extra);
    // The parent must pass over this destroyed child when the layout runs down to the other one.
    doomed.Owner().Destroy();
    Step();

    JournalScreen& screen = NewRoot();
    screen.MainView().AddSubView(parent);
    screen.MainView().SetLayout();
    // Joining the tree lays nothing out by itself; the single count comes from the call on the
    // main view.
    EXPECT_EQ(child.layouts, 1);
    EXPECT_EQ(child.RenderingCanvas(), screen.MainViewCanvas());

    screen.Dismiss(false);
    Step();
    // The end of the screen reaches this object through the main view, the parent and the child.
    EXPECT_FALSE(extra);
}

TEST_F(UIViewTest, AFadeReportsItsEndAtOnceOnlyWithoutDuration) {
    Engine::Assets::RegisterTemplates<CurtainView>();
    CurtainView& view = UIFactory::Create<CurtainView>();
    view.OnFadeInComplete.Subscribe(Note("in"));
    view.OnFadeOutComplete.Subscribe(Note("out"));

    // Without a duration the end is reported inside the call, while the default fade-in ends
    // between 0.2 and 0.25 s.
    view.FadeOut(0, Ease::Linear);
    EXPECT_EQ(view.GetCanvasGroup()->Alpha(), 0);
    view.FadeIn();
    Advance(0.2f);
    EXPECT_EQ(TakeJournal(), "out ");
    Advance(0.05f);
    EXPECT_EQ(TakeJournal(), "in ");
    EXPECT_EQ(view.GetCanvasGroup()->Alpha(), 1);
}

}  // namespace
}  // namespace Pelmar::UI
