#pragma once

#include <cstdint>

#include "engine/culture/DateTime.hpp"
#include "engine/scene/Component.hpp"

namespace Pelmar::Vorlin {

/// Sums, across launches, the time during which the game has the focus. One stands on the start object.
class GameTimeManager final : public Engine::Component {
public:
    /// None before the start object has been made.
    static GameTimeManager* Instance();
    /// In whole seconds.
    static std::int64_t Get();

private:
    void OnCreate() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnQuit() override;

    void CountStretch();

    double gameTime_ = 0;
    Engine::DateTime focusTime_;
    bool hasFocus_ = true;
};

}  // namespace Pelmar::Vorlin
