#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/messaging/Message.hpp"

namespace Pelmar::Vorlin {

/// What the player must be told about the save: that a damaged one was repaired, or could not be in full, or that the
/// disk refuses the game's saves; and about the game's own data, when its sounds cannot be read. Each notice waits,
/// once, until a screen that can show it takes it.
namespace SaveNotices {

/// The keys of their texts.
inline constexpr std::string_view kRepaired = "save.repaired";
inline constexpr std::string_view kNotRepaired = "save.not.repaired";
inline constexpr std::string_view kCannotSave = "save.cannot.save";
inline constexpr std::string_view kSoundsUnreadable = "sounds.unreadable";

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
