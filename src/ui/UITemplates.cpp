/*
 * Registers the toolkit's views, callouts and form fields with the engine's assets, from where
 * they can be created later.
 */
#include "ui/UITemplates.hpp"

#include "engine/assets/Assets.hpp"
#include "ui/animation/AnimatedTutorialHand.hpp"
#include "ui/callouts/Callout.hpp"
#include "ui/callouts/CalloutManager.hpp"
#include "ui/forms/fields/ClassicPelmarCheckbox.hpp"
#include "ui/forms/fields/ClassicPelmarTextBox.hpp"
#include "ui/hud/LoadingHUDView.hpp"
#include "ui/hud/LoadingView.hpp"
#include "ui/presentation/BlurEffectView.hpp"
#include "ui/presentation/ColoredPresentationView.hpp"
#include "ui/tabbar/TabBarView.hpp"

namespace Pelmar::UI {

void RegisterTemplates() {
    // These types are registered by type alone, with no name or builder given here.
    Engine::Assets::RegisterTemplates<UIView, TabBarView, TabBarItem, AnimatedTutorialHand>();
    Engine::Assets::RegisterTemplates<BlurEffectView, ColoredPresentationView, LoadingHUDView, LoadingView>();

    using Components::CalloutManager;
    // Callouts go in under the names that CalloutManager declares, so registration and lookup
    // share one constant and cannot drift apart.
    Engine::Assets::RegisterTemplate<Components::Callout>(CalloutManager::kDefaultTemplateName,
                                                          Components::Callout::Build);
    // The settings are a default-constructed CalloutSettings, so a default is changed in that
    // struct, not here.
    Engine::Assets::RegisterSettings<Components::CalloutSettings>(CalloutManager::kDefaultSettingsName,
                                                                  [] { return Components::CalloutSettings{}; });
    Engine::Assets::RegisterTemplates<Components::PelmarTextBox, Components::ClassicPelmarTextBox>();
    Engine::Assets::RegisterTemplates<Components::PelmarCheckbox, Components::ClassicPelmarCheckbox>();
}

}  // namespace Pelmar::UI
