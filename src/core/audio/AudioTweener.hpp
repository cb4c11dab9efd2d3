#pragma once

#include <memory>
#include <vector>

#include "core/audio/AudioTween.hpp"
#include "engine/scene/Component.hpp"

namespace Pelmar::Audio {

/// Advances every volume fade once a frame, and drops those that are over.
class AudioTweener final : public Engine::Component {
public:
    void AddAudioTween(std::shared_ptr<AudioTween> audioTween);
    bool ContainsAudioTween(const std::shared_ptr<AudioTween>& audioTween) const;

private:
    void OnUpdate() override;

    std::vector<std::shared_ptr<AudioTween>> audioTweens_;
};

}  // namespace Pelmar::Audio
