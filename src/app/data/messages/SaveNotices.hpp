#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/messaging/Message.hpp"

namespace Pelmar::Engine {
class DatabaseError;
}

namespace Pelmar::Vorlin {

/// What the player must be told about the save: that a damaged one was repaired, or could not be in full, that the
/// disk refuses the game's saves or that the game may not write there, or that a newer game wrote the save; and about
/// the game's own data, when its sounds cannot be read. Each notice waits, once, until a screen that can show it takes
/// it. Every one is news of trouble, and is shown as such: soberly, for as long as its text takes to read.
namespace SaveNotices {

/// The keys of their texts.
inline constexpr std::string_view kRepaired = "save.repaired";
inline constexpr std::string_view kNotRepaired = "save.not.repaired";
inline constexpr std::string_view kCannotSave = "save.cannot.save";
inline constexpr std::string_view kReadOnly = "save.read.only";
inline constexpr std::string_view kNewerGame = "save.newer.game";
inline constexpr std::string_view kSoundsUnreadable = "sounds.unreadable";

/// That of a write that the save refused: a full disk, or a file or folder that the game may not write.
std::string_view ForRefusedWrite(const Engine::DatabaseError& refusal);
/// The save took a write: the next refusal is told again.
void RearmRefusedWrites();

/// Sends `SaveNoticeMessage`. A notice that has been posted already is dropped, until it is rearmed.
void Post(std::string_view key);
/// The next time that the notice is posted, it is told again; as when the disk has taken a save again.
void Rearm(std::string_view key);
/// Those posted and not yet taken, oldest first.
std::vector<std::string> Take();

}  // namespace SaveNotices

/// A save notice waits to be taken.
struct SaveNoticeMessage : Message {};

}  // namespace Pelmar::Vorlin
