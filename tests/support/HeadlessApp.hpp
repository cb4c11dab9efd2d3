#pragma once

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/StartGame.hpp"
#include "app/data/preferences/PlayerProps.hpp"
#include "app/data/startup/LoadingViewController.hpp"
#include "engine/rendering/Screen.hpp"
#include "engine/runtime/FatalError.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/text/labels/Label.hpp"
#include "support/HeadlessGame.hpp"
#include "ui/screens/ScreenCanvases.hpp"
#include "ui/screens/ScreenKeeper.hpp"

namespace Pelmar::Testing {

enum class Tutorial { Played, NotPlayed };

/// The real app on the shipped data, without a display. It needs no test framework, so benchmarks use it too.
/// Whatever must find or wait for something throws when that fails.
///
/// All of it is in this header, because the tests of the lower libraries do not link the app.
class HeadlessApp : public HeadlessGame {
public:
    using HeadlessGame::HeadlessGame;

    /// Starts the app and waits for its first screen. The clock, the preferences and the fakes may be set before.
    void Launch(Tutorial tutorial = Tutorial::Played) {
        if (tutorial == Tutorial::Played) Vorlin::PlayerProps::SetTutoPlayed(true);
        Start(Vorlin::StartGame);
        WaitForStart();
    }

    /// Quits, unless the run has ended, and starts the app again on the same data folder.
    void Relaunch() {
        Restart();
        WaitForStart();
    }

    void WaitForStart() {
        Step();
        WaitUntil("the end of the loading", [] {
            if (const auto& reason = Engine::FatalError::Reason()) throw std::runtime_error(*reason);
            const auto* loading = FindScreen<Vorlin::LoadingViewController>();
            return !loading || loading->PresentedViewController();
        });
        Settle();
    }

    void WaitUntil(std::string_view what, const std::function<bool()>& condition, float seconds = 10) {
        if (!StepUntil(condition, seconds)) throw std::runtime_error("Waited in vain for " + std::string(what));
    }

    /// Steps until touches reach the screens again: no screen comes or goes, and nothing holds the global catch.
    void Settle() {
        Step();
        WaitUntil("the end of the transitions", [] { return !HoldsTouches(); });
    }

    /// A screen's catcher takes every press, as during a transition or after the board has zoomed by itself.
    static bool HoldsTouches() { return !UI::ScreenCanvases::Tagged(UI::UIViewController::kGlobalCatchTag).empty(); }

    /// The newest screen of that class that is not dismissed, covered or not; or none.
    template <class Screen>
    static Screen* FindScreen() {
        Screen* newest = nullptr;
        for (UI::UIViewController* screen : UI::ScreenKeeper::Current().Screens()) {
            if (auto* match = dynamic_cast<Screen*>(screen); match && !screen->IsDismissed()) newest = match;
        }
        return newest;
    }

    /// Waits until there is such a screen and its transition is over.
    template <class Screen>
    Screen& WaitForScreen(float seconds = 10) {
        WaitUntil(Engine::NameOf<Screen>().shortName, FindScreen<Screen>, seconds);
        Settle();
        return Required(FindScreen<Screen>(), Engine::NameOf<Screen>().shortName);
    }

    /// The views, or any other components, of that class on the objects that are switched on.
    template <class T>
    static std::vector<T*> FindAll() {
        return Engine::Scene::Current().FindAll<T>();
    }

    /// The first of them, or none.
    template <class T>
    static T* Find() {
        const std::vector<T*> all = FindAll<T>();
        return all.empty() ? nullptr : all.front();
    }

    template <class T>
    static T& Get() {
        return Required(Find<T>(), Engine::NameOf<T>().shortName);
    }

    /// The first label that is switched on and has exactly that text, or none.
    static Engine::Label* FindLabel(std::string_view text) {
        const auto labels = FindAll<Engine::Label>();
        const auto found = std::ranges::find_if(labels, [&](const auto* label) { return label->Text() == text; });
        return found == labels.end() ? nullptr : *found;
    }

    /// The texts of the labels that are switched on.
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const Engine::Label* label : FindAll<Engine::Label>()) texts.push_back(label->Text());
        return texts;
    }

    /// In the world: the middle of the component's rectangle, or its position when it has none.
    static Vec2 CenterOf(const Engine::Component& component) {
        const Engine::LayoutRect* rect = component.GetTransform().AsLayoutRect();
        return rect ? rect->WorldBounds().Center() : component.GetTransform().Position();
    }

    /// These touch the screen there, so whatever lies on top gets the tap.
    using HeadlessGame::Tap;
    /// A player reaches only what the screen shows, so a component whose centre lies off it is a fault of the test.
    void Tap(const Engine::Component& component) {
        const Vec2 center = CenterOf(component);
        const Vec2 half = Engine::Screen::SizeInPoints() / 2.f;
        if (std::abs(center.x) >= half.x || std::abs(center.y) >= half.y) {
            throw std::runtime_error(component.Owner().Name() + " lies off the screen, at " + std::to_string(center.x) +
                                     ", " + std::to_string(center.y));
        }
        Tap(center);
    }
    void TapLabel(std::string_view text) { Tap(Required(FindLabel(text), "label '" + std::string(text) + "'")); }

private:
    template <class T>
    static T& Required(T* found, const std::string& what) {
        if (!found) throw std::runtime_error("There is no " + what);
        return *found;
    }
};

}  // namespace Pelmar::Testing
