#pragma once

#include <memory>
#include <vector>

#include "engine/runtime/Event.hpp"

namespace Pelmar::UI {

class UIViewController;

/// Holds every screen controller as the scene holds its objects, and frees a dismissed one right after its view.
class ScreenKeeper final : public Engine::Object {
public:
    static ScreenKeeper& Current();

    ScreenKeeper();
    ~ScreenKeeper() override;

    void Keep(std::unique_ptr<UIViewController> screen);
    /// Oldest first.
    std::vector<UIViewController*> Screens() const;

    Engine::Event<> OnOrientationWillChange;
    Engine::Event<> OnOrientationDidChange;

private:
    void FreeDismissed();
    void FreeAll();

    std::vector<std::unique_ptr<UIViewController>> screens_;
};

}  // namespace Pelmar::UI
