/*
 * Keeps named volume groups that sources share by pointer, so a parameter set here shows in the
 * next Gain call of whoever holds the group.
 */
#include "engine/audio/AudioMixer.hpp"

#include <cmath>
#include <utility>

namespace Pelmar::Engine {

float AudioMixerGroup::Gain() const {
    // At -20 decibels this is 0.1. The formula never reaches 0 by itself, hence the cut-off.
    return decibels <= kMuteDecibels ? 0 : std::pow(10.f, decibels / 20);
}

std::shared_ptr<const AudioMixerGroup> AudioMixer::AddGroup(std::string volumeParameter) {
    // Adding a name again replaces its group; holders of the earlier one keep it, but SetParameter
    // no longer reaches it.
    return groups_[std::move(volumeParameter)] = std::make_shared<AudioMixerGroup>();
}

bool AudioMixer::SetParameter(std::string_view name, float decibels) {
    const auto group = groups_.find(name);
    if (group == groups_.end()) return false;
    group->second->decibels = decibels;
    return true;
}

std::optional<float> AudioMixer::Parameter(std::string_view name) const {
    const auto group = groups_.find(name);
    return group == groups_.end() ? std::nullopt : std::optional(group->second->decibels);
}

}  // namespace Pelmar::Engine
