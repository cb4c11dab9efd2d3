/*
 * Builds the sound events from a JSON asset and collects the configurations that name a variant
 * for an event. Load goes through events, then variants, then clip names, and ReadVariant decodes
 * the clips from the same bundle. A missing or unparsable asset makes Load return null, while a
 * missing clip only leaves a null entry. GetConfigurations does not depend on Load and reads the
 * text resources instead.
 */
#include "core/audio/AudioClipDatabase.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "engine/audio/AudioClip.hpp"
#include "engine/data/Json.hpp"
#include "engine/storage/Bundle.hpp"
#include "engine/storage/Resources.hpp"

namespace Pelmar::Audio {
namespace {

/// An unknown name gives a value outside the enumeration, which is reported when a clip is chosen.
SelectionMethod ReadSelectionMethod(const Engine::Json& name) {
    // The position of a name is cast to the enumeration, so the order here must follow the order
    // of SelectionMethod. "Random" gives 1, and an unknown name gives 5.
    constexpr std::array<std::string_view, 5> kNames{"Sequencial", "Random", "RandomExceptLast", "First", "AllAtOnce"};
    if (name.IsNull()) return SelectionMethod::Sequencial;
    return static_cast<SelectionMethod>(std::ranges::find(kNames, name.AsString()) - kNames.begin());
}

// Any category other than "SFX" counts as music, and a variant without a volume plays at 1.
AudioClipPlayerData ReadVariant(const Engine::Json& json, const Engine::Bundle& bundle) {
    AudioClipPlayerData variant{
        .VariantName = json["VariantName"].AsString(),
        .SelectionMethod = ReadSelectionMethod(json["SelectionMethod"]),
        .Category = json["Category"].AsString() == "SFX" ? MixerCategory::SFX : MixerCategory::Music,
        .Volume = json["Volume"].AsFloat(1),
        .Loop = json["Loop"].AsBool(),
        .DelayBetweenLoops = json["DelayBetweenLoops"].AsFloat(),
        .LoopFadeIn = json["LoopFadeIn"].AsFloat(),
        .LoopFadeOut = json["LoopFadeOut"].AsFloat(),
        .MinTimeBetweenPlay = json["MinTimeBetweenPlay"].AsFloat(),
        .MaxSimultaneous = json["MaxSimultaneous"].AsInt(),
    };
    for (const Engine::Json& name : json["AudioClips"].Items()) {
        auto wav = bundle.Read(name.AsString());
        // A clip that is not in the bundle keeps its place as null, so the others stay at the
        // positions they have in the asset. The player treats a null clip as having no length.
        variant.AudioClips.push_back(wav ? Engine::AudioClip::Decode(name.AsString(), std::move(*wav)) : nullptr);
    }
    return variant;
}

}  // namespace

std::unique_ptr<AudioClipDatabase> AudioClipDatabase::Load(const Engine::Bundle& bundle) {
    const auto bytes = bundle.Read(kAssetName);
    const auto json = bytes ? Engine::Json::Parse(Engine::AsText(*bytes)) : std::nullopt;
    if (!json) return nullptr;

    auto database = std::make_unique<AudioClipDatabase>();
    for (const Engine::Json& event : (*json)["AudioClipPlayerDataLists"].Items()) {
        // The reference stays valid because the outer list does not grow again until the next
        // pass.
        AudioClipPlayerDataList& list = database->AudioClipPlayerDataLists.emplace_back();
        list.AudioEventID = event["AudioEventID"].AsString();
        for (const Engine::Json& variant : event["PlayerDatas"].Items()) {
            list.PlayerDatas.push_back(ReadVariant(variant, bundle));
        }
    }
    return database;
}

std::map<std::string, AudioConfiguration> AudioClipDatabase::GetConfigurations() {
    const auto isText = [](const Engine::Json::Member& member) { return member.second.IsString(); };
    std::map<std::string, AudioConfiguration> configurations;
    for (const std::string& name : Engine::Resources::TextNames()) {
        const auto json = Engine::Resources::LoadJson(name);
        // Nothing marks a resource as a configuration, so its shape decides: {"click":"soft"} is
        // taken as one pair, while a list such as "ab_tests" is passed over. An empty object
        // passes too and gives an empty configuration.
        if (!json || !json->IsObject() || !std::ranges::all_of(json->Members(), isText)) continue;
        AudioConfiguration& configuration = configurations[name];
        for (const auto& [event, variant] : json->Members()) configuration.emplace_back(event, variant.AsString());
    }
    return configurations;
}

}  // namespace Pelmar::Audio
