/*
 * Measures how long the game has held the focus by adding up stretches of UTC time, and keeps the
 * sum in the preferences between launches. Creation loads the saved sum and opens the first
 * stretch; each focus change, each reading and the quit close the current stretch and open the
 * next. The sum is written back only on quit.
 */
#include "app/data/analytics/GameTimeManager.hpp"

#include "engine/culture/Clock.hpp"
#include "engine/culture/Culture.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/storage/Preferences.hpp"

namespace Pelmar::Vorlin {
namespace {

constexpr std::string_view kGameTimeKey = "com.pelmar.vorlin.game_time";

struct RegisteredGameTime {
    Handle<GameTimeManager> instance;
};

}  // namespace

// Null until `OnCreate` has registered a component, and again once the handle no longer resolves;
// `Get` then answers 0.
GameTimeManager* GameTimeManager::Instance() {
    return Engine::Runtime::Get<RegisteredGameTime>().instance.Get();
}

std::int64_t GameTimeManager::Get() {
    GameTimeManager* instance = Instance();
    if (!instance) return 0;
    // Counts the stretch still running, since `gameTime_` alone stops at the last focus change or
    // reading. The fraction is cut from the result but stays in the sum: 10.6 s saved plus 5.5 s
    // running gives 16, and 16.1 is kept.
    instance->CountStretch();
    return static_cast<std::int64_t>(instance->gameTime_);
}

void GameTimeManager::OnCreate() {
    Engine::Runtime::Get<RegisteredGameTime>().instance = this;
    // A text that is no number starts the count from 0 again. `OnQuit` formats with the same
    // culture that parses here, so the decimal sign has to agree between the two.
    gameTime_ = Engine::Culture::Current().ParseNumber(Engine::Preferences::GetString(kGameTimeKey, "0")).value_or(0);
    focusTime_ = Engine::Clock::UtcNow();
}

void GameTimeManager::OnFocusChanged(bool hasFocus) {
    // Must come before the flag changes, because the stretch that ends here belongs to the old
    // state. On regaining the focus it adds nothing and only moves `focusTime_`, which leaves the
    // time in the background out.
    CountStretch();
    hasFocus_ = hasFocus;
}

void GameTimeManager::OnQuit() {
    // A window can be closed without first losing the focus.
    CountStretch();
    Engine::Preferences::SetString(kGameTimeKey, Engine::Culture::Current().Format(gameTime_));
}

void GameTimeManager::CountStretch() {
    const Engine::DateTime now = Engine::Clock::UtcNow();
    if (hasFocus_) gameTime_ += (now - focusTime_).TotalSeconds();
    // Moves on even without the focus; otherwise the next focused stretch would include the
    // unfocused time before it.
    focusTime_ = now;
}

}  // namespace Pelmar::Vorlin
