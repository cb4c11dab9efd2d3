#pragma once

#include <string>
#include <string_view>

/// The player's integers and texts under text keys.
///
/// Every change is on disk when its call returns. A write that fails is logged, leaves the stored file as it was, and
/// is tried again with the next change and when the game ends. A key that holds the other type reads as the fallback.
namespace Pelmar::Engine::Preferences {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);

}  // namespace Pelmar::Engine::Preferences
