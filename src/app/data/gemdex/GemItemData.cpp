/*
 * Builds one collection entry, which points to the given GemInfos without owning it, so that
 * object must outlive the entry.
 */
#include "app/data/gemdex/GemItemData.hpp"

namespace Pelmar::Vorlin {

GemItemData::GemItemData(const Gems::GemInfos& infos, int position, bool unlocked, bool fresh, std::string_view date)
    : gemInfos(&infos),
      isUnlocked(unlocked),
      isNew(fresh),
      unlockedDate(Engine::DateTime::Parse(date).value_or(Engine::DateTime(1970, 1, 1))),
      index(position) {}

}  // namespace Pelmar::Vorlin
