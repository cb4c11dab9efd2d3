/*
 * Gives the text tests a canvas that can be drawn and hit by the pointer, and a helper that puts
 * black labels on it. The canvas is made as a member, so it exists before the constructor adds
 * components to it.
 */
#pragma once

#include "engine/interface/canvas/Canvas.hpp"
#include "engine/interface/canvas/HitTester.hpp"
#include "engine/scene/LayoutRect.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/text/labels/Label.hpp"
#include "support/GameTest.hpp"

namespace Pelmar::Testing {

/// A white screen with an empty canvas at its middle.
class TextSceneTest : public GameTest {
protected:
    TextSceneTest() {
        canvas.AddComponent<Engine::Canvas>();
        canvas.AddComponent<Engine::HitTester>();
    }

    static Engine::Label& AddLabel(Engine::SceneObject& parent, std::string text, Vec2 position, Vec2 size) {
        auto& label = parent.AddRectChild("Label").AddComponent<Engine::Label>();
        // Pinned to the parent's middle, so position {0, 0} centres the label.
        label.GetLayoutRect().Pin({0.5f, 0.5f}, position, size);
        label.SetColor(Color::Black());
        label.SetText(std::move(text));
        return label;
    }

    Engine::SceneObject& canvas = Engine::SceneObject::CreateRect("Canvas");
};

}  // namespace Pelmar::Testing
