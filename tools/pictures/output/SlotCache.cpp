/*
 * Stores the slots of each drawing in a text file named by its id: a key on the first line, then
 * seven fields a slot. Store and Load must agree on the order of the fields and on the key, which
 * changes with the version or the drawing's source.
 */
#include "pictures/output/SlotCache.hpp"

#include <fmt/format.h>

#include <fstream>
#include <utility>

#include "pictures/output/Files.hpp"

namespace Pelmar::Tools::Pictures {

SlotCache::SlotCache(std::filesystem::path folder, std::string version)
    : folder_(std::move(folder)), version_(std::move(version)) {}

std::string SlotCache::KeyOf(const Drawing& drawing) const {
    return Md5(version_ + drawing.source);
}

std::optional<std::vector<Slot>> SlotCache::Load(const Drawing& drawing) const {
    std::ifstream file(folder_ / drawing.id);
    std::string key;
    // A missing file fails this read too, so absent and outdated entries are treated alike.
    if (!(file >> key) || key != KeyOf(drawing)) return std::nullopt;
    std::vector<Slot> slots;
    Slot slot;
    int cut = 0;
    for (std::string stone;
         file >> cut >> stone >> slot.centre.x >> slot.centre.y >> slot.up.x >> slot.up.y >> slot.size;) {
        slot.cut = kCuts.at(cut);
        // The slot is reused from line to line, so a run of equal stones looks its colour up only
        // once.
        if (!slot.color || slot.color->name != stone) slot.color = ColorOfStone(stone);
        slots.push_back(slot);
    }
    // The loop also stops at a field that does not parse. If that happens before the end, the
    // whole entry counts as absent.
    if (!file.eof()) return std::nullopt;
    return slots;
}

void SlotCache::Store(const Drawing& drawing, const std::vector<Slot>& slots) const {
    // Numbers are written in full, so that a cached picture equals a fresh one.
    std::string text = KeyOf(drawing) + '\n';
    for (const Slot& slot : slots) {
        // The colour must be set. Its name is read back up to the next space, so it has to be a
        // single word.
        text += fmt::format("{} {} {} {} {} {} {}\n", static_cast<int>(slot.cut), slot.color->name, slot.centre.x,
                            slot.centre.y, slot.up.x, slot.up.y, slot.size);
    }
    WriteFile(folder_ / drawing.id, text);
}

}  // namespace Pelmar::Tools::Pictures
