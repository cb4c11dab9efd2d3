#pragma once

#include "engine/data/Random.hpp"
#include "engine/interface/canvas/Canvas.hpp"
#include "engine/rendering/SpriteMask.hpp"
#include "engine/scene/SceneObject.hpp"
#include "support/GameTest.hpp"
#include "support/GemBundles.hpp"

namespace Pelmar::Gems {

/// A game with the gems' art loaded, a masked board in the scene and a canvas.
class GemTest : public Testing::GameTest {
protected:
    GemTest() {
        Engine::Random::Seed(1);
        Testing::LoadGemBundles(*this);
        mask.SetSize(Engine::Screen::SizeInPoints());
        canvas.Owner().AddComponent<Engine::Canvas>();
    }

    Engine::SpriteMask& mask = Engine::SceneObject::Create("Mask").AddComponent<Engine::SpriteMask>();
    Engine::Transform& board = Engine::SceneObject::Create("Board").GetTransform();
    Engine::Transform& canvas = Engine::SceneObject::CreateRect("Canvas").GetTransform();
};

}  // namespace Pelmar::Gems
