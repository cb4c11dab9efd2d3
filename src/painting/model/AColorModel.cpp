/*
 * Decodes a colour model's two stored fields into ordered steps, and finds the gem that gives the
 * model its colours. The gem keys set the steps and their order, while the inflated step map holds
 * a character for each slot that names the slot's step. Asking for the steps also brings in the
 * drawing, since its slot count is what the map is checked against. Results are kept in mutable
 * members at first request, without a lock.
 */
#include "painting/model/AColorModel.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/culture/Unicode.hpp"
#include "engine/data/Deflate.hpp"
#include "engine/data/Strings.hpp"
#include "gems/catalogue/GemDB.hpp"
#include "painting/model/ModelError.hpp"

namespace Pelmar::Gameplay::Vorlin {
namespace {

constexpr char32_t kFirstStepCharacter = U'!';
// Limits the inflated text. A UTF-8 character takes at least one byte, so a map can cover at most
// 1,048,576 slots.
constexpr std::size_t kMaxStepMapBytes = 1 << 20;

ModelError CorruptColorModel(std::string_view reason) {
    return ModelError(fmt::format("Corrupt colour model: {}", reason));
}

struct GemKeyEntry {
    std::string key;
    bool givesColors = false;
    bool magicFill = false;
};

/// Tells whether there was one.
bool StripMarker(std::string& entry, char marker) {
    const bool marked = entry.ends_with(marker);
    // Erases a whole run of the marker, not just one. For an entry made up of markers alone, the
    // search gives npos, npos + 1 wraps to 0 and the entry becomes empty, which ReadSteps refuses.
    entry.erase(entry.find_last_not_of(marker) + 1);
    return marked;
}

std::vector<GemKeyEntry> ReadGemKeys(std::string_view gemKeys) {
    std::vector<GemKeyEntry> entries;
    for (std::string& key : Engine::Strings::Split(gemKeys, ",")) {
        // "M" must go first because it is written last: "poire-013CM" loses "M", then "C", and
        // leaves "poire-013". The other way round, the "C" would not be at the end and would stay
        // in the id.
        const bool magicFill = StripMarker(key, 'M');
        const bool givesColors = StripMarker(key, 'C');
        entries.push_back({std::move(key), givesColors, magicFill});
    }
    return entries;
}

AColorModel::Steps ReadSteps(Engine::ByteView data, std::string_view gemKeys, std::size_t slotCount) {
    const std::optional<std::string> text = Engine::Deflate::Inflate(data, kMaxStepMapBytes);
    if (!text) throw CorruptColorModel("its step map does not inflate, or is too large");
    const std::u32string stepMap = Engine::Unicode::Decode(*text);
    if (stepMap.size() != slotCount) {
        throw CorruptColorModel(fmt::format("its step map has {} slots and its picture {}", stepMap.size(), slotCount));
    }

    AColorModel::Steps read;
    for (GemKeyEntry& entry : ReadGemKeys(gemKeys)) {
        if (entry.key.empty()) throw CorruptColorModel("a step has no gem");
        // Steps are looked up by key, so a second step with the same gem could never be found.
        if (read.TryGetStep(entry.key)) throw CorruptColorModel(fmt::format("two steps have the gem {}", entry.key));
        read.steps.push_back({std::move(entry.key), entry.magicFill, {}});
    }
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        // The subtraction is unsigned. "#" gives 2, the third step, while a space, just below "!",
        // wraps to a huge number. Anything outside the list fails the next test and leaves the
        // slot without a step.
        const std::size_t step = stepMap[slot] - kFirstStepCharacter;
        if (step < read.steps.size()) read.steps[step].placements.push_back(static_cast<int>(slot));
    }
    for (const AColorModel::Step& step : read.steps) {
        if (step.placements.empty()) throw CorruptColorModel(fmt::format("the step of {} has no slot", step.key));
    }
    return read;
}

}  // namespace

const AColorModel::Step* AColorModel::Steps::Next(const Step* step) const {
    // An unknown step has index -1, so adding 1 leads back to the first step.
    const std::size_t next = step ? GetIndex(*step) + 1 : 0;
    return next < steps.size() ? &steps[next] : nullptr;
}

int AColorModel::Steps::GetIndex(const Step& step) const {
    // Looks the step up by key first, so that the pointers subtracted both belong to this list
    // even when the argument comes from a copy.
    const Step* own = TryGetStep(step.key);
    return own ? static_cast<int>(own - steps.data()) : -1;
}

const AColorModel::Step* AColorModel::Steps::TryGetStep(std::string_view key) const {
    const auto found = std::ranges::find(steps, key, &Step::key);
    return found == steps.end() ? nullptr : &*found;
}

std::vector<std::string> AColorModel::Steps::GetGemIds() const {
    std::vector<std::string> ids;
    for (const Step& step : steps) ids.push_back(step.key);
    return ids;
}

AColorModel::ModelColors::ModelColors(const Gems::GemColors& colors)
    : ModelColors(colors.text, colors.topOblong, colors.bottomOblong) {}

const DrawingModelPtr& AColorModel::GetDrawingModel() const {
    if (!drawingModel_) drawingModel_ = FetchDrawingModel();
    if (!drawingModel_) throw ModelError("The colour model's picture is missing");
    return drawingModel_;
}

const AColorModel::Steps& AColorModel::GetSteps() const {
    // If reading throws, steps_ stays empty and the next call tries again.
    if (!steps_) steps_ = std::make_shared<const Steps>(ReadSteps(data, gemKeys, GetDrawingModel()->slots.size()));
    return *steps_;
}

const AColorModel::ModelColors& AColorModel::GetColors() const {
    if (!modelColors_) {
        const std::vector<GemKeyEntry> entries = ReadGemKeys(gemKeys);
        // The first marked entry wins; with none marked, the default colours serve.
        const auto source = std::ranges::find(entries, true, &GemKeyEntry::givesColors);
        modelColors_ = source == entries.end() ? ModelColors::Default()
                                               : ModelColors(Gems::GemDB::GetGemInfos(source->key).colors);
    }
    return *modelColors_;
}

}  // namespace Pelmar::Gameplay::Vorlin
