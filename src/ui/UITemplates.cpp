#include "ui/UITemplates.hpp"

#include "engine/assets/Assets.hpp"
#include "ui/animation/AnimatedTutorialHand.hpp"
#include "ui/presentation/BlurEffectView.hpp"
#include "ui/presentation/ColoredPresentationView.hpp"
#include "ui/tabbar/TabBarView.hpp"

namespace Pelmar::UI {

void RegisterTemplates() {
    Engine::Assets::RegisterTemplates<UIView, TabBarView, TabBarItem, AnimatedTutorialHand>();
    Engine::Assets::RegisterTemplates<BlurEffectView, ColoredPresentationView>();
}

}  // namespace Pelmar::UI
