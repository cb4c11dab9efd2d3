/*
 * Keeps the run's folders in one object behind `Runtime::Get` and builds and checks path strings;
 * the references given out point into that object, so a later `Use` changes what they read.
 */
#include "engine/storage/Paths.hpp"

#include <stdexcept>
#include <utility>

#include "engine/runtime/Runtime.hpp"

namespace Pelmar::Engine::Paths {
namespace {

void RequireChosen(const std::string& folder) {
    if (folder.empty()) throw std::logic_error("No data folder has been chosen for this run");
}

}  // namespace

void Use(Folders folders) {
    Runtime::Get<Folders>() = std::move(folders);
}

const std::string& Streaming() {
    std::string& folder = Runtime::Get<Folders>().streaming;
    // Looked up on demand, so that it can be read before `Use`; an empty result is looked up again
    // at the next call.
    if (folder.empty()) folder = Folders::Locate().streaming;
    return folder;
}

const std::string& Persistent() {
    const std::string& folder = Runtime::Get<Folders>().persistent;
    RequireChosen(folder);
    return folder;
}

const std::string& TemporaryCache() {
    const std::string& folder = Runtime::Get<Folders>().temporaryCache;
    RequireChosen(folder);
    return folder;
}

std::string Join(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!path.ends_with('/')) path += '/';
    // Drops one leading separator: "a/" and "/b" give "a/b".
    return path.append(name.substr(name.starts_with('/') ? 1 : 0));
}

std::string FileName(std::string_view path) {
    // Without a separator `rfind` gives npos, and npos + 1 wraps to 0, so the whole path is the
    // name.
    return std::string(path.substr(path.rfind('/') + 1));
}

bool IsPlainFileName(std::string_view name) {
    const auto holds = [name](char character) { return name.find(character) != std::string_view::npos; };
    return !name.empty() && name != "." && name != ".." && !holds('/') && !holds('\0');
}

}  // namespace Pelmar::Engine::Paths
