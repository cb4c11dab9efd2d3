/*
 * Reads and writes the player's values in the preferences store, with numbers for counts, 0 or 1
 * for switches and text for dates. Small helpers do the storing, and each getter chooses what
 * stands in for a missing value. Some setters also report to the analytics or set a volume, so
 * writing a key directly would leave those out.
 */
#include "app/data/preferences/PlayerProps.hpp"

#include <limits>
#include <optional>

#include "app/data/analytics/AnalyticsManager.hpp"
#include "app/data/analytics/BoolExtensions.hpp"
#include "app/data/config/Constants.hpp"
#include "core/audio/AudioManager.hpp"
#include "engine/culture/Clock.hpp"
#include "engine/culture/Culture.hpp"
#include "engine/data/Guid.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/storage/Preferences.hpp"

namespace Pelmar::Vorlin::PlayerProps {
namespace {

namespace Preferences = Engine::Preferences;
using Engine::Culture;
using Engine::DateTime;

/// A count stops at the largest that it can hold.
int Increment(std::string_view key) {
    const int stored = Preferences::GetInt(key);
    // The limit is tested before adding, because overflow of a signed number is undefined. A
    // stored 4 becomes 5, while 2147483647 stays as it is.
    const int count = stored == std::numeric_limits<int>::max() ? stored : stored + 1;
    Preferences::SetInt(key, count);
    return count;
}

bool ReadSwitch(std::string_view key, bool whenAbsent) {
    // Only a stored 1 is on. The default matters just while the key is absent, so any other stored
    // number reads as off.
    return Preferences::GetInt(key, whenAbsent ? 1 : 0) == 1;
}

void WriteSwitch(std::string_view key, bool on) {
    Preferences::SetInt(key, on ? 1 : 0);
}

// An empty result leaves the choice of a fallback to the caller.
std::optional<DateTime> ReadDate(std::string_view key) {
    return DateTime::Parse(Preferences::GetString(key));
}

DateTime Yesterday() {
    // A missing date thus never falls on today.
    return Engine::Clock::Today().AddDays(-1);
}

}  // namespace

int SessionCount() {
    return Preferences::GetInt(Constants::kSessionCountKey);
}

int IncSessionCount() {
    return Increment(Constants::kSessionCountKey);
}

bool FirstTimeUserExperience() {
    // Counts on IncSessionCount having run in this launch: at 0 or from 2 on it is false.
    return SessionCount() == 1;
}

int ByNumbersSessionCount() {
    return Preferences::GetInt(Constants::kByNumbersSessionCountKey);
}

int IncByNumbersSessionCount() {
    return Increment(Constants::kByNumbersSessionCountKey);
}

bool TutoPlayed() {
    return ReadSwitch(Constants::kTutoPlayedKey, false);
}

void SetTutoPlayed(bool played) {
    WriteSwitch(Constants::kTutoPlayedKey, played);
}

std::string Database_md5() {
    // "NA" can't equal a hash of 32 hexadecimal digits, so a comparison with one fails while
    // nothing is stored.
    return Preferences::GetString(Constants::kDatabaseMd5Key, "NA");
}

void SetDatabase_md5(std::string_view md5) {
    Preferences::SetString(Constants::kDatabaseMd5Key, md5);
}

std::string UID() {
    // Stored before it is returned, so that later reads give the same id.
    if (!Preferences::HasKey(Constants::kGuidKey)) ForceUIDUpdate(GenerateRandomGUID());
    return Preferences::GetString(Constants::kGuidKey);
}

std::string GenerateRandomGUID() {
    return "$VorlinAnonymousID:" + Engine::NewGuid();
}

void ForceUIDUpdate(std::string_view uid) {
    // Replaces an id that is already there. From then on UID returns this one, since it only asks
    // whether the key exists.
    Preferences::SetString(Constants::kGuidKey, uid);
}

bool Music() {
    return ReadSwitch(Constants::kMusicKey, true);
}

void SetMusic(bool on) {
    // Sent at each call, whether or not the switch changes.
    AnalyticsManager::LogEvent("settings_music", "active", BoolExtensions::ToLong(on));
    WriteSwitch(Constants::kMusicKey, on);
    Audio::AudioManager::SetMusicVolume(on ? 1 : 0);
}

bool Sounds() {
    return ReadSwitch(Constants::kSoundKey, true);
}

void SetSounds(bool on) {
    WriteSwitch(Constants::kSoundKey, on);
    Audio::AudioManager::SetSFXVolume(on ? 1 : 0);
}

bool AutoZoom() {
    return ReadSwitch(Constants::kAutoZoomKey, true);
}

void SetAutoZoom(bool on) {
    AnalyticsManager::LogEvent("settings_auto_zoom", "active", BoolExtensions::ToLong(on));
    WriteSwitch(Constants::kAutoZoomKey, on);
}

bool ShowDebug() {
    return ReadSwitch(Constants::kShowDebugKey, false);
}

void SetShowDebug(bool show) {
    WriteSwitch(Constants::kShowDebugKey, show);
}

DateTime LastDailyGemUnlockingDate() {
    const std::optional<DateTime> stored = ReadDate(Constants::kDailyGemDateKey);
    const DateTime date = stored.value_or(Yesterday());
    // The log tells a stored date from the fallback, which the caller can't do from the returned
    // value.
    Log::Message("{} {}", stored ? "saveDateGet" : "nonSaveDateGet", date.ToString());
    return date;
}

void SetLastDailyGemUnlockingDate(const DateTime& date) {
    Log::Message("saveDateSet {}", date.ToString());
    // The text must stay in a form that DateTime::Parse reads, or the getter falls back to
    // yesterday.
    Preferences::SetString(Constants::kDailyGemDateKey, date.ToString());
}

DateTime LastDailyUserConnexionSuggestionDate() {
    return ReadDate(Constants::kDailyConnexionSuggestionDateKey).value_or(Yesterday());
}

void SetLastDailyUserConnexionSuggestionDate(const DateTime& date) {
    Preferences::SetString(Constants::kDailyConnexionSuggestionDateKey, date.ToString());
}

bool HasDailyGemBeenProposed() {
    // Asks for the stored date itself, because LastDailyGemUnlockingDate gives a date even when
    // there is none.
    return ReadDate(Constants::kDailyGemDateKey).has_value();
}

DateTime MinimalDateTimeToAskForReview() {
    const Culture culture = Culture::Current();
    // The present moment takes the same way through text as a stored date, so both come back with
    // the same precision.
    const std::string now = culture.Format(Engine::Clock::UtcNow(), Culture::kGeneralPattern);
    const std::string text = Preferences::GetString(Constants::kAskReviewDateKey, now);
    // The earliest date makes ShouldAskForReview true, so text that can't be read leads to a
    // review being due.
    return culture.ParseDate(text, Culture::kGeneralPattern).value_or(DateTime());
}

void SetMinimalDateTimeToAskForReview(const DateTime& date) {
    // The pattern must match the one that the getter parses with.
    Preferences::SetString(Constants::kAskReviewDateKey, Culture::Current().Format(date, Culture::kGeneralPattern));
}

}  // namespace Pelmar::Vorlin::PlayerProps
