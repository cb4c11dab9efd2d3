/*
 * Gives names to the exact strings under which preferences are stored, so that the code that
 * writes a value and the code that reads it share one spelling. A changed string no longer finds
 * what a device saved under the old one, while the C++ name can change freely.
 */
#pragma once

#include <string_view>

/// Keys of the preferences, which players' devices already hold, and paths of the web API.
namespace Pelmar::Vorlin::Constants {

inline constexpr std::string_view kSessionCountKey = "SESSION_COUNT_KEY";
inline constexpr std::string_view kByNumbersSessionCountKey = "BY_NUMBERS_SESSION_COUNT_KEY";
inline constexpr std::string_view kTutoPlayedKey = "TUTO_PLAYED";
inline constexpr std::string_view kDatabaseMd5Key = "DATABASE_MD5";
inline constexpr std::string_view kGuidKey = "GUID_KEY";
inline constexpr std::string_view kMusicKey = "SETTINGS_MUSIC_KEY";
inline constexpr std::string_view kSoundKey = "SETTINGS_SOUND_KEY";
// The strings follow no single pattern, so they can't be worked out from the constants' names.
inline constexpr std::string_view kAutoZoomKey = "SETTINGS_VORLIN_AUTO_ZOOM_KEY";
inline constexpr std::string_view kShowDebugKey = "SETTINGS_SHOW_DEBUG_KEY";
inline constexpr std::string_view kDailyGemDateKey = "DAILY_GEM_COLLECT_DATE_KEY";
inline constexpr std::string_view kDailyConnexionSuggestionDateKey = "DAILY_USER_CONNEXION_SUGGESTION_DATE_KEY";
inline constexpr std::string_view kAskReviewDateKey = "MINIMAL_DATE_TIME_ASK_REVIEW";
inline constexpr std::string_view kNewGemsKey = "NEW_GEMS_KEY";
inline constexpr std::string_view kNewLevelKey = "NEW_LEVEL";

inline constexpr std::string_view kContactPath = "/contact";

}  // namespace Pelmar::Vorlin::Constants
