#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Bytes.hpp"
#include "engine/data/Json.hpp"

/// The files built into the game, by name.
///
/// A name is a path under the "Resources" folder, such as "shaders/sprite.vert"; the extensions ".json" and ".txt" may
/// be left off. A missing resource gives none and is not logged. Nothing is cached.
namespace Pelmar::Engine::Resources {

/// The resource's file, for a library or a worker task that opens it by itself.
[[nodiscard]] std::optional<std::string> PathOf(std::string_view name);

[[nodiscard]] std::optional<Bytes> LoadBytes(std::string_view name);
[[nodiscard]] std::optional<std::string> LoadText(std::string_view name);
/// None also when the text is not JSON.
[[nodiscard]] std::optional<Json> LoadJson(std::string_view name);

/// The names of all ".json" and ".txt" resources, without the extension, and of all overrides.
[[nodiscard]] std::vector<std::string> TextNames();

/// Makes the three loaders give `content` for that name from now on, or nothing when it is none.
void Override(std::string_view name, std::optional<std::string> content);

}  // namespace Pelmar::Engine::Resources
