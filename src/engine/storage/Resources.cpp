/*
 * Turns resource names into contents, asking the overrides first and the files under the streaming
 * folder second. The loaders share that order, and JSON is parsed from what the text loader gives.
 * `PathOf` looks at files only, so an override does not change its answer.
 */
#include "engine/storage/Resources.hpp"

#include <map>
#include <set>

#include "engine/runtime/Runtime.hpp"
#include "engine/storage/Paths.hpp"

namespace Pelmar::Engine::Resources {
namespace {

struct ResourceOverrides {
    std::map<std::string, std::optional<std::string>, std::less<>> byName;
};

// There are two levels of absence: a null pointer means that there is no override, while a pointer
// to an empty optional means that the resource must appear missing.
const std::optional<std::string>* OverrideOf(std::string_view name) {
    const auto& overrides = Runtime::Get<ResourceOverrides>().byName;
    const auto found = overrides.find(name);
    return found != overrides.end() ? &found->second : nullptr;
}

std::string ResourcesFolder() {
    return Paths::Join(Paths::Streaming(), "Resources");
}

}  // namespace

std::optional<std::string> PathOf(std::string_view name) {
    const std::string path = Paths::Join(ResourcesFolder(), name);
    // The exact name wins, then ".json", then ".txt".
    for (const char* extension : {"", ".json", ".txt"}) {
        if (Files::Exists(path + extension)) return path + extension;
    }
    return std::nullopt;
}

std::optional<Bytes> LoadBytes(std::string_view name) {
    // An override of none ends the search here, even when a file exists.
    if (const auto* text = OverrideOf(name)) return *text ? std::optional(ToBytes(**text)) : std::nullopt;
    const auto path = PathOf(name);
    return path ? Files::ReadBytes(*path) : std::nullopt;
}

std::optional<std::string> LoadText(std::string_view name) {
    if (const auto* text = OverrideOf(name)) return *text;
    const auto path = PathOf(name);
    return path ? Files::ReadText(*path) : std::nullopt;
}

std::optional<Json> LoadJson(std::string_view name) {
    const auto text = LoadText(name);
    return text ? Json::Parse(*text) : std::nullopt;
}

std::vector<std::string> TextNames() {
    std::set<std::string> names;
    const std::string folder = ResourcesFolder();
    for (const std::string& path : Files::List(folder, Files::Depth::WithSubFolders)) {
        if (!path.ends_with(".json") && !path.ends_with(".txt")) continue;
        // Cuts the extension and then the folder with its separator: "<folder>/a/b.json" becomes
        // "a/b". The set merges "b.json" with "b.txt" and sorts the names.
        names.insert(path.substr(0, path.rfind('.')).substr(folder.size() + 1));
    }
    for (const auto& [name, content] : Runtime::Get<ResourceOverrides>().byName) names.insert(name);
    return {names.begin(), names.end()};
}

void Override(std::string_view name, std::optional<std::string> content) {
    Runtime::Get<ResourceOverrides>().byName[std::string(name)] = std::move(content);
}

}  // namespace Pelmar::Engine::Resources
