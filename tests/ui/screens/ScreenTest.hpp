/*
 * Turns the order of screen events into one string that tests can compare. Screens made by
 * NewScreen append their hooks to the fixture's journal, and Note adds words from completion
 * callbacks, so a single comparison covers several screens. NewRoot and Over empty the journal
 * once their screen is up, and TakeJournal empties it on reading, so a comparison sees only what
 * happened since.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "support/GameTest.hpp"
#include "ui/UITemplates.hpp"
#include "ui/screens/UIViewController.hpp"

namespace Pelmar::UI {

/// A screen that writes its hooks into a journal, as "name.hook".
class JournalScreen : public UIViewController, public TransitioningDelegate {
public:
    JournalScreen(std::string name, std::string& journal) : journal_(journal) {
        screenName_ = std::move(name);
        tabBarItemLabel = screenName_;
        // The screen is its own delegate, so a test chooses the backdrop by setting the field
        // below; without one there is no presentation controller.
        transitioningDelegate = this;
    }

    PresentationControllerPtr PresentationController(UIViewController&, UIViewController& presenting) override {
        return backdrop ? backdrop(*this, presenting) : nullptr;
    }
    void TabBarOnClickAction() override { Write("tapped"); }
    void Write(const std::string& hook) { journal_ += screenName_ + "." + hook + " "; }
    bool IsOn() { return MainView().Owner().ActiveInHierarchy(); }

    using UIViewController::hideAnimation_;
    std::function<PresentationControllerPtr(UIViewController&, UIViewController&)> backdrop;

private:
    void ViewDidLoad() override { Write("load"); }
    void SetLayout() override { Write("layout"); }
    void ViewWillAppear() override { Write("will"); }
    void ViewDidAppear() override {
        // The base announces the screen first, hence "page:JournalScreen page.did" in a test that
        // subscribes to the message.
        UIViewController::ViewDidAppear();
        Write("did");
    }
    void ViewDidDisappear() override { Write("gone"); }
    void UIViewController_OnOrientationDidChange() override { Write("turned"); }
    void OnTransitionClick(const Engine::PointerEvent&) override { Write("caught"); }

    std::string& journal_;
};

class ScreenTest : public Testing::GameTest {
protected:
    static constexpr float kTransitionSeconds = 0.6f;

    // Runs before the members of derived fixtures, which create screens in their initialisers and
    // need the templates.
    ScreenTest() { Start(RegisterTemplates); }

    JournalScreen& NewScreen(std::string name) {
        return UIViewController::Create<JournalScreen>(std::move(name), journal);
    }
    JournalScreen& NewRoot() {
        JournalScreen& screen = NewScreen("root");
        screen.SetActive(true, true);
        journal.clear();
        return screen;
    }
    /// Presents a new screen at once.
    JournalScreen& Over(UIViewController& presenter, std::string name) {
        JournalScreen& screen = NewScreen(std::move(name));
        presenter.Present(screen, false);
        journal.clear();
        return screen;
    }
    UIViewController::Callback Note(std::string word) {
        return [this, word = std::move(word)] { journal += word + " "; };
    }
    std::string TakeJournal() { return std::exchange(journal, {}); }

    std::string journal;
};

}  // namespace Pelmar::UI
