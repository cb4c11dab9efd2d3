#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.hpp"

namespace Pelmar::Engine {
class RawImage;
class Texture;
}  // namespace Pelmar::Engine

namespace Pelmar::Vorlin {

/// Shows a loop of textures in a raw image, by default that of its own object.
class SpritesToGif final : public Engine::Component {
public:
    Engine::RawImage* image = nullptr;
    std::vector<std::shared_ptr<Engine::Texture>> frames;
    int framesPerSecond = 20;

private:
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace Pelmar::Vorlin
