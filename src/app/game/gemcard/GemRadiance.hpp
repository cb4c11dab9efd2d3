#pragma once

#include "engine/math/Color.hpp"
#include "engine/scene/Component.hpp"
#include "ui/layout/ObjectRef.hpp"
#include "ui/theme/Frame.hpp"

namespace Pelmar::Engine {
class Image;
class InterfaceParticles;
}  // namespace Pelmar::Engine

namespace Pelmar::Vorlin {

/// The light behind a prize: a coloured glow under slowly turning rays. It fills its rectangle, fading to the edge.
class GemRadiance final : public Engine::Component {
public:
    static GemRadiance& AddTo(Extensions::ObjectRef parent, const UI::Frame& frame);
    /// Twinkling stars around the middle of `parent`, as one particle system; not yet playing.
    static Engine::InterfaceParticles& AddSparkles(Extensions::ObjectRef parent, float radius, float perSecond);

    void SetColor(Color color);
    /// Without the rays only a faint glow is left.
    void SetShining(bool shining);

private:
    void OnUpdate() override;

    Engine::Image* glow_ = nullptr;
    Engine::Image* rays_ = nullptr;
};

}  // namespace Pelmar::Vorlin
