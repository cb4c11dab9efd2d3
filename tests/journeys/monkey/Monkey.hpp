#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/interface/pointer/PointerListeners.hpp"
#include "engine/rendering/Screen.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/services/DeepLinks.hpp"
#include "support/HeadlessApp.hpp"
#include "ui/collection/UICollectionViewCell.hpp"

namespace Pelmar::Testing {

/// Plays the app as a child would: taps, strokes and pinches anywhere, the back key, a turned tablet, the game sent to
/// the background and brought back, links from outside, all at random moments of whatever is moving. One seed always
/// gives the same game.
class Monkey {
public:
    Monkey(HeadlessApp& app, std::uint32_t seed) : app_(app), random_(seed) {}

    /// One thing done to the app, and the frames up to the next.
    void Act() {
        const int kind = Between(0, 99);
        if (kind < 20) {
            Tap();
        } else if (kind < 40) {
            TapAButton();
        } else if (kind < 55) {
            Stroke();
        } else if (kind < 65) {
            TwoFingers();
        } else if (kind < 70) {
            app_.Press(Engine::Key::Back);
        } else if (kind < 74) {
            TurnTablet();
        } else if (kind < 78) {
            LoseFocus();
        } else if (kind < 82) {
            OpenLink();
        } else if (kind < 84) {
            app_.Type(Pick<std::string>({"a", "Zoé 12", "@", "\n", " "}));
        } else if (kind < 86) {
            app_.TurnWheel(Anywhere(), static_cast<float>(Between(-3, 3)));
        }
        app_.Step(Between(0, 1) ? Between(0, 3) : Between(4, 90));
    }

    /// Lifts every finger that may still be down.
    void LiftFingers() {
        for (const int finger : {0, 1}) app_.TouchUp(Anywhere(), finger);
        app_.Step();
    }

private:
    int Between(int least, int most) { return std::uniform_int_distribution(least, most)(random_); }

    template <class T>
    T Pick(const std::vector<T>& choices) {
        return choices[Between(0, static_cast<int>(choices.size()) - 1)];
    }

    /// Edges and corners are where the buttons are, so one point in four lies close to one.
    Vec2 Anywhere() {
        const Vec2 half = Engine::Screen::SizeInPoints() / 2.f;
        const auto along = [&](float reach) {
            const float share = std::uniform_real_distribution(-1.f, 1.f)(random_);
            const bool nearEdge = Between(0, 3) == 0;
            return reach * (nearEdge ? std::copysign(0.85f + 0.15f * std::abs(share), share) : share);
        };
        return {along(half.x), along(half.y)};
    }

    void Tap() {
        const Vec2 at = Anywhere();
        app_.TouchDown(at);
        app_.Step(Between(1, 30));
        app_.TouchUp(at);
    }

    /// On a button or a cell that is switched on, which need not be on top: the monkey finds its way further so.
    void TapAButton() {
        std::vector<const Engine::Component*> targets;
        for (const auto* listener : HeadlessApp::FindAll<Engine::IPointerClickListener>()) {
            if (const auto* component = dynamic_cast<const Engine::Component*>(listener)) targets.push_back(component);
        }
        for (const auto* cell : HeadlessApp::FindAll<UI::UICollectionViewCell>()) targets.push_back(cell);
        if (targets.empty()) return Tap();
        app_.Tap(HeadlessApp::CenterOf(*Pick(targets)));
    }

    /// Sometimes the finger never lifts, and the next touch begins over it.
    void Stroke() {
        Vec2 at = Anywhere();
        app_.TouchDown(at);
        for (int move = Between(1, 12); move > 0; --move) {
            app_.Step(Between(0, 3));
            at = Between(0, 2) ? at + Vec2(Between(-60, 60), Between(-60, 60)) : Anywhere();
            app_.TouchMove(at);
        }
        app_.Step();
        if (Between(0, 9)) app_.TouchUp(at);
    }

    void TwoFingers() {
        Vec2 first = Anywhere();
        Vec2 second = Anywhere();
        app_.TouchDown(first, 0);
        app_.Step(Between(0, 2));
        app_.TouchDown(second, 1);
        for (int move = Between(0, 10); move > 0; --move) {
            app_.Step(Between(0, 2));
            first += Vec2(Between(-40, 40), Between(-40, 40));
            second += Vec2(Between(-40, 40), Between(-40, 40));
            app_.TouchMove(first, 0);
            app_.TouchMove(second, 1);
        }
        app_.TouchUp(Between(0, 1) ? first : second, Between(0, 1));
        app_.Step(Between(0, 3));
        app_.TouchUp(second, 1);
        app_.TouchUp(first, 0);
    }

    void TurnTablet() {
        if (Engine::Screen::IsTablet()) Engine::Screen::Turn();
    }

    void LoseFocus() {
        Engine::Runtime::Current().SetFocus(false);
        app_.Step(Between(0, 20));
        Engine::Runtime::Current().SetFocus(true);
    }

    void OpenLink() {
        const std::string link = Pick<std::string>({"vorlin://kalderdala/15-03-2027", "vorlin://kalderdala/01-01-2020",
                                                    "vorlin://kalderdala/31-02-2027", "vorlin://kalderdala/",
                                                    "vorlin://kalderdala/99-99-99999999999", "vorlin://",
                                                    "vorlin://x/y/z", "vorlin://kalderdala/15-03-2027/extra"});
        Engine::Runtime::Get<Engine::DeepLinks>().Activated.Raise(link);
    }

    HeadlessApp& app_;
    std::mt19937 random_;
};

}  // namespace Pelmar::Testing
