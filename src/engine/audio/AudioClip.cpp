#include "engine/audio/AudioClip.hpp"

#include <SDL_audio.h>

#include <cstring>

#include "engine/runtime/Log.hpp"

namespace Pelmar::Engine {

std::shared_ptr<const AudioClip> AudioClip::Decode(std::string_view name, std::span<const std::uint8_t> wav) {
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 byteCount = 0;
    SDL_RWops* stream = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    if (!stream || !SDL_LoadWAV_RW(stream, SDL_TRUE, &format, &data, &byteCount)) {
        Log::Error("The sound '{}' cannot be read: {}", name, SDL_GetError());
        return nullptr;
    }
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(data, SDL_FreeWAV);
    if (format.format != AUDIO_S16SYS || format.channels > 2 || byteCount == 0) {
        Log::Error("The sound '{}' is not 16-bit mono or stereo", name);
        return nullptr;
    }

    auto clip = std::make_shared<AudioClip>();
    clip->channels = format.channels;
    clip->sampleRate = format.freq;
    clip->samples.resize(byteCount / sizeof(std::int16_t));
    std::memcpy(clip->samples.data(), data, clip->samples.size() * sizeof(std::int16_t));
    return clip;
}

}  // namespace Pelmar::Engine
