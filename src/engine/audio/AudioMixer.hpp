#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Pelmar::Engine {

/// Sources that share one volume.
struct AudioMixerGroup {
    /// This volume and any below it is silence.
    static constexpr float kMuteDecibels = -80;

    float Gain() const;

    float decibels = 0;
};

/// Groups of sources, the volume of each exposed as a named parameter in decibels.
class AudioMixer {
public:
    std::shared_ptr<const AudioMixerGroup> AddGroup(std::string volumeParameter);

    /// False when there is no such parameter.
    bool SetParameter(std::string_view name, float decibels);
    [[nodiscard]] std::optional<float> Parameter(std::string_view name) const;

private:
    std::map<std::string, std::shared_ptr<AudioMixerGroup>, std::less<>> groups_;
};

}  // namespace Pelmar::Engine
