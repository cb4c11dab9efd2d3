#pragma once

#include <optional>
#include <string_view>

#include "app/game/hand/IByNumbersWatchable.hpp"
#include "engine/scene/Component.hpp"
#include "engine/tweens/Tween.hpp"
#include "painting/session/GameManager.hpp"

namespace Pelmar::UI {
class AnimatedTutorialHand;
}

namespace Pelmar::Vorlin {

/// Drives the tutorial hand from the game's events, and never changes the game. A second after each change of state it
/// starts that state's demonstration, and repeats it until the next change.
class HandWatcher : public Engine::Component {
public:
    static constexpr std::string_view kHandlers = "vorlin-watcher";

    /// Hides the hand. It hears the events of `game` alone.
    void Init(UI::AnimatedTutorialHand& hand, IByNumbersWatchable& watchable, Gameplay::Vorlin::GameManager& game);
    void StartWatching();
    void StopWatching();
    /// A demonstration is playing; the hand's fading out is none.
    bool IsDisplayingTutoriel() const { return displayingTween_.IsPlaying(); }

protected:
    virtual void RegisterListeners() = 0;
    /// Called whenever the hand is free.
    virtual void Demonstrate() = 0;

    /// Events that were queued before the watching stopped are not passed on.
    template <class Event, class Handler>
    void Listen(Handler handler) {
        if (!game_) return;
        game_->ListenToThisGame<Event>(kHandlers, *this, [this, handler](const Event& event) {
            if (watching_) handler(event);
        });
    }

    /// Fades the hand out, and starts the quiet second again.
    void StopCurrentAnimation();
    /// Does nothing without a place.
    void TapAt(std::optional<Vec2> place, float duration);

    Handle<UI::AnimatedTutorialHand> hand_;
    Handle<IByNumbersWatchable> watchable_;
    Handle<Gameplay::Vorlin::GameManager> game_;
    Tween displayingTween_;
    Tween fadeOut_;
    /// In seconds.
    float timeInState_ = 0;

private:
    void OnUpdate() override;

    bool watching_ = false;
};

}  // namespace Pelmar::Vorlin
