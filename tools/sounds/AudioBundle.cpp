/*
 * Packs sound events into one zip archive that holds a WAV file a clip and a JSON description.
 * WriteAudioBundle encodes the clips, collects their names for DescribeEvent, and gathers all
 * contents in a map before WriteZip stores them. The map sorts the entries by name, which together
 * with a fixed date keeps the archive the same for the same sounds.
 */
#include "sounds/AudioBundle.hpp"

#include <nlohmann/json.hpp>
#include <zip.h>

#include <cmath>
#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <stdexcept>

namespace Pelmar::Tools {
namespace {

// Keeps one sample in `stride`, so the track must hold nothing above half the resulting rate.
std::string EncodeWav(const Track& track, std::uint32_t stride) {
    constexpr std::uint32_t kChannels = 2;
    constexpr std::uint32_t kFrameBytes = kChannels * sizeof(std::int16_t);
    constexpr std::uint32_t kFormatBytes = 16;
    // What follows the RIFF size field apart from the samples: 4 bytes for "WAVE", 24 for the
    // format chunk and 8 for the head of the data chunk.
    constexpr std::uint32_t kHeaderBytesAfterSize = 36;
    constexpr std::uint32_t kPcm = 1;
    // Rounds up to match the loop below: 5 samples at a stride of 2 keep numbers 0, 2 and 4, so 3
    // frames or 12 bytes.
    const auto dataBytes = static_cast<std::uint32_t>((track.Size() + stride - 1) / stride * kFrameBytes);

    std::string wav;
    // Writes the lowest byte first, as WAV requires, whatever the machine's own byte order.
    const auto put = [&wav](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<char>(value >> (8 * i)));
    };
    wav += "RIFF";
    put(kHeaderBytesAfterSize + dataBytes, 4);
    wav += "WAVEfmt ";
    put(kFormatBytes, 4);
    put(kPcm, 2);
    put(kChannels, 2);
    put(kSampleRate / stride, 4);
    put(kSampleRate / stride * kFrameBytes, 4);
    put(kFrameBytes, 2);
    put(16, 2);
    wav += "data";
    put(dataBytes, 4);
    for (std::size_t i = 0; i < track.Size(); i += stride) {
        for (const float sample : {track.left[i], track.right[i]}) {
            // A negative sample wraps to unsigned, and its two low bytes are the 16-bit two's
            // complement: -1 gives FF FF. Samples must stay within -1 and 1 to fit.
            put(static_cast<std::uint32_t>(std::lround(sample * INT16_MAX)), 2);
        }
    }
    return wav;
}

nlohmann::json DescribeEvent(const SoundEvent& event, const std::vector<std::string>& clipNames) {
    const nlohmann::json variant = {
        {"VariantName", "Default"},
        {"AudioClips", clipNames},
        {"SelectionMethod", clipNames.size() > 1 ? "RandomExceptLast" : "First"},
        {"Category", event.kind == SoundKind::Music ? "Music" : "SFX"},
        {"Loop", event.Loops()},
        {"MinTimeBetweenPlay", event.minTimeBetweenPlay},
        {"MaxSimultaneous", event.maxSimultaneous},
    };
    return {{"AudioEventID", event.id}, {"PlayerDatas", nlohmann::json::array({variant})}};
}

void WriteZip(const std::string& path, const std::map<std::string, std::string>& files) {
    constexpr std::time_t kFixedDate = 1'000'000'000;  // so that equal sounds make an equal file
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                       zip_discard);
    if (!zip) throw std::runtime_error("Cannot create " + path);
    const auto failure = [&] { return std::runtime_error("Cannot write " + path + ": " + zip_strerror(zip.get())); };

    for (const auto& [name, bytes] : files) {
        // The 0 leaves the bytes with the caller. They are read only when the archive is closed,
        // so `files` must live until then.
        zip_source_t* source = zip_source_buffer(zip.get(), bytes.data(), bytes.size(), 0);
        const zip_int64_t index = source ? zip_file_add(zip.get(), name.c_str(), source, 0) : -1;
        if (index < 0) {
            // The archive takes over a source only when adding it succeeds; until then it has to
            // be freed here.
            zip_source_free(source);
            throw failure();
        }
        zip_set_file_compression(zip.get(), index, ZIP_CM_STORE, 0);
        zip_file_set_mtime(zip.get(), index, kFixedDate, 0);
    }
    // A failed close leaves the archive open, so its error can still be read and zip_discard then
    // frees it.
    if (zip_close(zip.get()) != 0) throw failure();
    static_cast<void>(zip.release());  // closing freed it
}

}  // namespace

void WriteAudioBundle(const std::string& path, std::span<const SoundEvent> events) {
    std::map<std::string, std::string> files;
    nlohmann::json lists = nlohmann::json::array();
    for (const SoundEvent& event : events) {
        std::vector<std::string> clipNames;
        // The music is most of the bundle, and too mellow to need the full rate.
        const std::uint32_t stride = event.kind == SoundKind::Music ? 2 : 1;
        for (const Track& clip : event.clips) {
            // The count before the push numbers the clip: "Tick_0", then "Tick_1". Event ids must
            // differ, or clips of one event would replace those of another in the map.
            clipNames.push_back(event.id + "_" + std::to_string(clipNames.size()));
            files[clipNames.back() + ".wav"] = EncodeWav(clip, stride);
        }
        lists.push_back(DescribeEvent(event, clipNames));
    }
    files["AudioClipDatabase.json"] = nlohmann::json{{"AudioClipPlayerDataLists", lists}}.dump(2);
    WriteZip(path, files);
}

}  // namespace Pelmar::Tools
