/*
 * Picks the clip that a variant plays next and keeps its index in the variant, so that a later
 * call for the last clip gives the same one.
 */
#include "core/audio/AudioClipPlayerData.hpp"

#include <algorithm>

#include "engine/data/Random.hpp"
#include "engine/runtime/Log.hpp"

namespace Pelmar::Audio {
namespace {

int ChooseClipIndex(SelectionMethod method, int last, int count) {
    switch (method) {
        case SelectionMethod::Sequencial:
            return (last + 1) % count;
        case SelectionMethod::Random:
            return Engine::Random::Range(0, count);
        case SelectionMethod::RandomExceptLast: {
            const int drawn = Engine::Random::Range(0, count);
            // With three clips, when 2 was last and is drawn again, (2 + 1) % 3 gives 0, so no
            // clip comes twice in a row.
            return drawn == last ? (drawn + 1) % count : drawn;
        }
        case SelectionMethod::First:
            return 0;
        case SelectionMethod::AllAtOnce:
            return last;
    }
    Log::Warning("Selection Method '{}' not implemented to get next sound data", static_cast<int>(method));
    return last;
}

}  // namespace

AudioClipPtr AudioClipPlayerData::GetNextClipData() {
    const auto count = static_cast<int>(AudioClips.size());
    // An empty list never reaches the modulo by zero. A single clip may leave the index at -1,
    // which `GetLastClipData` raises to 0.
    if (count > 1) lastAudioClipIndex = ChooseClipIndex(SelectionMethod, lastAudioClipIndex, count);
    return GetLastClipData();
}

AudioClipPtr AudioClipPlayerData::GetLastClipData() const {
    return AudioClips.empty() ? nullptr : AudioClips.at(std::max(lastAudioClipIndex, 0));
}

}  // namespace Pelmar::Audio
