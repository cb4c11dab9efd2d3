#include "engine/storage/Preferences.hpp"

#include <cstdint>

#include "engine/data/Json.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/storage/Paths.hpp"

namespace Pelmar::Engine::Preferences {
namespace {

/// The preferences as one JSON object, in memory and in a file.
class PreferenceFile {
public:
    /// Far above the few kilobytes that the game writes, every gem new at once included. A larger file is not the
    /// game's, and reading it and writing it whole again at each change would hold up the frames that change one.
    static constexpr std::uint64_t kLargestFile = 1 << 20;

    PreferenceFile() {
        if (!Files::Exists(path_)) return;
        if (Files::Size(path_).value_or(0) <= kLargestFile) {
            auto stored = Json::Parse(Files::ReadText(path_).value_or(""));
            if (stored && stored->IsObject()) {
                values_ = std::move(*stored);
                return;
            }
        }
        const std::string aside = Files::FreeName(path_ + ".damaged");
        Log::Warning("The preferences cannot be read; they are set aside as {}", aside);
        Files::Move(path_, aside).OrLog();
    }
    PreferenceFile(const PreferenceFile&) = delete;
    PreferenceFile& operator=(const PreferenceFile&) = delete;
    ~PreferenceFile() { SaveChanges(); }

    const Json& Get(std::string_view key) const { return values_[key]; }

    /// Null deletes the key.
    void Set(std::string_view key, Json value) {
        if (Get(key) != value) {
            value.IsNull() ? values_.Remove(key) : values_.Set(key, std::move(value));
            unsaved_ = true;
        }
        SaveChanges();
    }

private:
    /// A write that fails is told once, not at each change, until one succeeds again: the folder may stay read-only or
    /// full for the whole run.
    void SaveChanges() {
        if (!unsaved_) return;
        const FileResult written = Files::WriteText(path_, values_.Dump());
        unsaved_ = !written;
        if (!written && !failing_) written.OrLog();
        failing_ = !written;
    }

    std::string path_ = Paths::Join(Paths::Persistent(), "preferences.json");
    Json values_ = Json::Object();
    bool unsaved_ = false;
    bool failing_ = false;
};

PreferenceFile& Stored() {
    return Runtime::Get<PreferenceFile>();
}

}  // namespace

bool HasKey(std::string_view key) {
    return !Stored().Get(key).IsNull();
}

int GetInt(std::string_view key, int fallback) {
    return Stored().Get(key).AsInt(fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Json& value = Stored().Get(key);
    return value.IsString() ? value.AsString() : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Stored().Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Stored().Set(key, value);
}

void DeleteKey(std::string_view key) {
    Stored().Set(key, nullptr);
}

}  // namespace Pelmar::Engine::Preferences
