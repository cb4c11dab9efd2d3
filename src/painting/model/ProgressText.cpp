#include "painting/model/ProgressText.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>
#include <vector>

#include "engine/data/Strings.hpp"
#include "gems/catalogue/GemDB.hpp"
#include "gems/catalogue/GemInfos.hpp"
#include "painting/model/DrawingModel.hpp"

namespace Pelmar::Gameplay::Vorlin::ProgressText {
namespace {

constexpr char kEntrySeparator = ':';
constexpr char kFieldSeparator = ',';
/// In a gem id, stands for the name of the slot's cut.
constexpr std::string_view kShapePlaceholder = "<SHAPE>";

/// None unless the whole text is a decimal index of one of the drawing's slots.
std::optional<int> ReadSlotIndex(std::string_view text, const DrawingModel& drawing) {
    int index = -1;
    const char* const end = text.data() + text.size();
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the text's end is given
    const auto [stop, failure] = std::from_chars(text.data(), end, index);
    if (failure != std::errc() || stop != end || index < 0 || index >= std::ssize(drawing.slots)) return std::nullopt;
    return index;
}

/// The slot and the gem of one entry. None unless the slot is one of the drawing's and the gem, "<SHAPE>" replaced, one
/// of the catalogue's: this is the one check of an entry. A gem id that holds "<SHAPE>" is written into `expanded`, so
/// the view lasts as long as the entry and `expanded` do.
std::optional<std::pair<int, std::string_view>> ReadPlacement(std::string_view entry, const DrawingModel& drawing,
                                                              std::string& expanded) {
    const std::size_t comma = entry.find(kFieldSeparator);
    if (comma == std::string_view::npos) return std::nullopt;
    const std::optional<int> slot = ReadSlotIndex(entry.substr(0, comma), drawing);
    if (!slot) return std::nullopt;

    std::string_view gem = entry.substr(comma + 1);
    if (gem.starts_with(kShapePlaceholder)) {
        const auto shape = static_cast<Gems::GemInfos::shape_type>(drawing.slots[*slot].e);
        expanded = Engine::Strings::ReplaceAll(gem, kShapePlaceholder, Gems::GemInfos::ShapeName(shape));
        gem = expanded;
    }
    if (!Gems::GemDB::FindGemInfos(gem)) return std::nullopt;
    return std::pair(*slot, gem);
}

/// Calls `visit(slotIndex, gemId)` for each entry that `ReadPlacement` accepts, in order, and gives how many it
/// refused. The gem id lasts only for the call.
template <class Visit>
int ForEachPlacement(std::string_view text, const DrawingModel& drawing, Visit visit) {
    int malformed = 0;
    std::string expanded;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(kEntrySeparator, start), text.size());
        const std::string_view entry = text.substr(start, end - start);
        start = end + 1;
        if (entry.empty()) continue;
        if (const auto placement = ReadPlacement(entry, drawing, expanded)) {
            visit(placement->first, placement->second);
        } else {
            ++malformed;
        }
    }
    return malformed;
}

}  // namespace

std::string Entry(int slotIndex, std::string_view gemId) {
    return fmt::format("{}{}{}", slotIndex, kFieldSeparator, gemId);
}

std::string Join(std::span<const std::string> entries) {
    return Engine::Strings::Join(entries, std::string_view(&kEntrySeparator, 1));
}

Reading Read(std::string_view text, const DrawingModel& drawing) {
    Reading reading;
    reading.malformed = ForEachPlacement(
        text, drawing, [&gems = reading.gems](int slot, std::string_view gem) { gems.Set(slot, std::string(gem)); });
    return reading;
}

int CountGem(std::string_view text, const DrawingModel& drawing, std::string_view gemId) {
    enum class Seen : char { Nothing, Other, Counted };
    std::vector<Seen> lastOnSlot(drawing.slots.size(), Seen::Nothing);
    ForEachPlacement(text, drawing, [&](int slot, std::string_view gem) {
        lastOnSlot[slot] = gem == gemId ? Seen::Counted : Seen::Other;
    });
    return static_cast<int>(std::ranges::count(lastOnSlot, Seen::Counted));
}

int EntryCount(std::string_view text) {
    return text.empty() ? 0 : 1 + static_cast<int>(std::ranges::count(text, kEntrySeparator));
}

}  // namespace Pelmar::Gameplay::Vorlin::ProgressText
