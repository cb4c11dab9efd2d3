#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Pelmar::Engine {
struct AudioClip;
}

namespace Pelmar::Audio {

enum class MixerCategory { Music, SFX };
enum class SelectionMethod { Sequencial, Random, RandomExceptLast, First, AllAtOnce };

/// Null stands for a clip that is missing, and plays nothing.
using AudioClipPtr = std::shared_ptr<const Engine::AudioClip>;

/// One variant of a sound event: its clips and how they are played. Times are in seconds.
struct AudioClipPlayerData {
    /// Chooses a clip by the selection method.
    AudioClipPtr GetNextClipData();
    /// The clip chosen last, or the first before any choice.
    AudioClipPtr GetLastClipData() const;

    /// Each pass fades in and out, with a pause between. A loop with only some of the three times set plays once.
    bool IsSpecialLoop() const { return Loop && DelayBetweenLoops != 0 && LoopFadeIn != 0 && LoopFadeOut != 0; }
    /// The source repeats by itself, without a gap.
    bool IsSeamlessLoop() const { return Loop && DelayBetweenLoops == 0 && LoopFadeIn == 0 && LoopFadeOut == 0; }
    bool IsOneShot() const { return Category == MixerCategory::SFX && !Loop; }

    std::string VariantName;
    std::vector<AudioClipPtr> AudioClips;
    Audio::SelectionMethod SelectionMethod = Audio::SelectionMethod::Sequencial;
    MixerCategory Category = MixerCategory::Music;
    float Volume = 1;
    bool Loop = false;
    float DelayBetweenLoops = 0;
    float LoopFadeIn = 0;
    float LoopFadeOut = 0;
    float MinTimeBetweenPlay = 0;
    /// A variant left at 0 never plays.
    int MaxSimultaneous = 0;
    int lastAudioClipIndex = -1;
};

}  // namespace Pelmar::Audio
