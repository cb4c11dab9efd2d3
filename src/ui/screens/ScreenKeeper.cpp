/*
 * Owns the screen controllers and decides when they die. A dismissed controller is freed in the
 * destruction phase once its view is gone, and what remains is freed when the runtime ends. In
 * both cases handles are expired before the destructors run.
 */
#include "ui/screens/ScreenKeeper.hpp"

#include <utility>

#include "engine/runtime/Runtime.hpp"
#include "engine/scene/Scene.hpp"
#include "ui/screens/UIViewController.hpp"

namespace Pelmar::UI {

ScreenKeeper& ScreenKeeper::Current() {
    return Engine::Runtime::Get<ScreenKeeper>();
}

ScreenKeeper::ScreenKeeper() {
    // The scene must have subscribed first, so that views go before their controllers.
    Engine::Scene::Current();
    Engine::Runtime::On(Engine::Phase::Destruction).Subscribe(*this, [this] { FreeDismissed(); });
    Engine::Runtime::Current().Ending.Subscribe(*this, [this] { FreeAll(); });
}

// Defined here because destroying the list needs the complete UIViewController, which the header
// only declares.
ScreenKeeper::~ScreenKeeper() = default;

void ScreenKeeper::Keep(std::unique_ptr<UIViewController> screen) {
    screens_.push_back(std::move(screen));
}

std::vector<UIViewController*> ScreenKeeper::Screens() const {
    std::vector<UIViewController*> screens;
    for (const auto& screen : screens_) screens.push_back(screen.get());
    return screens;
}

void ScreenKeeper::FreeDismissed() {
    // Outlives the clean-up of screens_ below, so the destructors run at the end of the function,
    // when the list has no empty entries left.
    std::vector<std::unique_ptr<UIViewController>> leaving;
    for (auto& screen : screens_) {
        // A dismissed screen whose view still exists waits for a later pass.
        if (!screen->IsDismissed() || screen->mainView_) continue;
        screen->ExpireHandles();
        leaving.push_back(std::move(screen));
    }
    std::erase(screens_, nullptr);
}

void ScreenKeeper::FreeAll() {
    for (const auto& screen : screens_) screen->ExpireHandles();
    while (!screens_.empty()) {
        // Taken out of the list before it is destroyed, so its destructor finds a list without it.
        // The newest goes first.
        const std::unique_ptr<UIViewController> newest = std::move(screens_.back());
        screens_.pop_back();
    }
}

}  // namespace Pelmar::UI
