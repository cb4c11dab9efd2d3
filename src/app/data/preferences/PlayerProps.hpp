#pragma once

#include <string>
#include <string_view>

#include "engine/culture/DateTime.hpp"

/// The player's counters, switches and dates. Each read and write goes to the preferences store.
namespace Pelmar::Vorlin::PlayerProps {

/// The number of launches. Both increments give the new count.
int SessionCount();
int IncSessionCount();
bool FirstTimeUserExperience();
/// Grows when a game starts and again when it is left.
int ByNumbersSessionCount();
int IncByNumbersSessionCount();

bool TutoPlayed();
void SetTutoPlayed(bool played);
/// Of the installed content database; "NA" when there is none.
std::string Database_md5();
void SetDatabase_md5(std::string_view md5);

/// The player's id, made at the first read.
std::string UID();
std::string GenerateRandomGUID();
void ForceUIDUpdate(std::string_view uid);

/// These three are on at first, and live in the store alone: the settings assets' fields of the same names are never
/// read. The first two setters also set their volume.
bool Music();
void SetMusic(bool on);
bool Sounds();
void SetSounds(bool on);
bool AutoZoom();
void SetAutoZoom(bool on);

bool ShowDebug();
void SetShowDebug(bool show);

/// These two dates are yesterday's midnight when none is stored, or what is stored is no date.
Engine::DateTime LastDailyGemUnlockingDate();
void SetLastDailyGemUnlockingDate(const Engine::DateTime& date);
Engine::DateTime LastDailyUserConnexionSuggestionDate();
void SetLastDailyUserConnexionSuggestionDate(const Engine::DateTime& date);
bool HasDailyGemBeenProposed();

/// In UTC. Now when none is stored, and the earliest date when what is stored cannot be read.
Engine::DateTime MinimalDateTimeToAskForReview();
void SetMinimalDateTimeToAskForReview(const Engine::DateTime& date);

}  // namespace Pelmar::Vorlin::PlayerProps
