/*
 * Brings up a game ready to show UI. Templates are registered first, the audio bundle is then
 * waited for, and Show can afterwards instantiate recipes under the main canvas.
 */
#pragma once

#include "core/bundles/BundleManager.hpp"
#include "engine/assets/Template.hpp"
#include "engine/interface/canvas/Canvas.hpp"
#include "support/GameTest.hpp"
#include "ui/UITemplates.hpp"
#include "ui/screens/ScreenCanvases.hpp"

namespace Pelmar::Testing {

/// A game with the toolkit's templates registered, its sounds loaded, and an empty main canvas.
class UITest : public GameTest {
protected:
    explicit UITest(const Engine::ScreenSettings& screen = {}) : GameTest(screen) {
        UI::RegisterTemplates();
        auto& bundles = Bundles::BundleManager::Instance();
        bundles.StartRoutine(bundles.LoadAsyncBundle("audio"));
        // The load runs as a routine, so frames have to be stepped before the bundle can arrive.
        EXPECT_TRUE(StepUntil([&] { return bundles.IsLoaded("audio"); }));
    }

    static Engine::SceneObject& Stage() { return UI::ScreenCanvases::Main().Owner(); }

    template <class T>
    static T& Show(const Engine::Template<T>& recipe) {
        return recipe.Instantiate(&Stage().GetTransform());
    }
};

}  // namespace Pelmar::Testing
