/*
 * Gives interface tests a screen-wide canvas and short helpers that put plain rectangles and
 * coloured blocks on it.
 */
#pragma once

#include "engine/interface/canvas/Canvas.hpp"
#include "engine/interface/canvas/HitTester.hpp"
#include "engine/interface/images/Image.hpp"
#include "engine/scene/LayoutRect.hpp"
#include "engine/scene/SceneObject.hpp"
#include "support/GameTest.hpp"

namespace Pelmar::Testing {

/// A game with one canvas that covers the screen and takes touches.
class CanvasTest : public GameTest {
protected:
    CanvasTest() {
        screen.AddComponent<Engine::Canvas>().SetRenderMode(Engine::Canvas::RenderMode::ScreenSpaceCamera);
        screen.AddComponent<Engine::HitTester>();
    }

    /// `center` is measured from the parent's.
    static Engine::SceneObject& AddRect(Engine::SceneObject& parent, Vec2 center, Vec2 size) {
        Engine::SceneObject& object = parent.AddRectChild("Rect");
        // Anchored at the parent's middle, so a center of {0, 0} stays centred whatever the
        // parent's size.
        object.GetLayoutRect().Pin({0.5f, 0.5f}, center, size);
        return object;
    }

    static Engine::SceneObject& AddBlock(Engine::SceneObject& parent, Vec2 center, Vec2 size,
                                         Color color = Color::Clear()) {
        // The default colour is clear, so a block shows nothing unless the test gives it a colour.
        Engine::SceneObject& object = AddRect(parent, center, size);
        object.AddComponent<Engine::Image>().SetColor(color);
        return object;
    }

    // Initialised before the constructor's body runs, which is why the body can already add
    // components to it.
    Engine::SceneObject& screen = Engine::SceneObject::CreateRect("Screen");
};

}  // namespace Pelmar::Testing
