#pragma once

#include <memory>
#include <string>

#include "core/plugins/IMovieCreator.hpp"
#include "engine/rendering/Camera.hpp"
#include "engine/scene/Component.hpp"

namespace Pelmar::Plugins {

/// Holds what a recording needs in the scene. It has no behaviour of its own.
class MovieCreator : public Engine::Component {
public:
    Handle<Engine::Camera> CaptureCamera() const { return captureCamera_; }
    void SetCaptureCamera(Handle<Engine::Camera> camera) { captureCamera_ = camera; }

    std::unique_ptr<IMovieCreator> Creator;
    bool Recording = false;
    std::string PromptLabel;
    std::string YesLabel;
    std::string NoLabel;

private:
    Handle<Engine::Camera> captureCamera_;
};

}  // namespace Pelmar::Plugins
