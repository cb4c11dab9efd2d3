#pragma once

#include <string>
#include <vector>

#include "engine/interface/canvas/Graphic.hpp"
#include "engine/particles/ParticleSystem.hpp"

namespace Pelmar::Engine {

/// Draws particle systems at its own place in the interface's order, inside the masks and groups above it. It takes no
/// touches.
class InterfaceParticles final : public Graphic {
public:
    InterfaceParticles() { SetTakesTouches(false); }

    /// Makes a system on a new child at the centre of the rectangle. The child must last as long as this component.
    ParticleSystem& AddSystem(std::string name);
    const std::vector<ParticleSystem*>& Systems() const { return systems_; }

    void Play();
    /// Clears the particles too.
    void Stop();

private:
    void OnDraw(DrawContext& context, Color color) override;

    std::vector<ParticleSystem*> systems_;
};

}  // namespace Pelmar::Engine
