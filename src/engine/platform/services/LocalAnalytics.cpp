// On a desktop nothing leaves the machine: what would be sent is added to a file of JSON lines in the player's data.

#include "engine/culture/Clock.hpp"
#include "engine/services/Analytics.hpp"
#include "engine/storage/Paths.hpp"
#include "engine/tasks/Workers.hpp"

namespace Pelmar::Engine {
namespace {

// 262,144 bytes, for one journal file.
constexpr std::uint64_t kJournalSizeLimit = 256 << 10;

// A full journal replaces the one before it, so the two together never pass twice the limit.
void AddToJournal(std::string_view kind, std::string_view name, Json value) {
    // The kind serves as the key of the name, so an event gives a line with "utc", "event" and
    // "value", and a user property one with "utc", "property" and "value".
    const Json entry = Json::Object({{"utc", Clock::UtcNow().ToString("yyyy-MM-dd HH:mm:ss")},
                                     {std::string(kind), name},
                                     {"value", std::move(value)}});
    const std::string line = entry.Dump() + '\n';
    // A line larger than a whole journal would break the limit even in a new file, so it is
    // dropped before anything is moved.
    if (line.size() > kJournalSizeLimit) return;

    const std::string path = Paths::Join(Paths::Persistent(), "analytics.jsonl");
    // With 262,000 bytes in the file, a line of 200 would make 262,200 and starts a new journal,
    // while one of 144 still fits exactly. A missing file counts as empty.
    const bool isFull = Files::Size(path).value_or(0) + line.size() > kJournalSizeLimit;
    // If the full journal cannot be moved away, the entry is given up, since adding it would let
    // the file grow past its limit.
    if (isFull && !Files::Move(path, path + ".old").OrLog()) return;
    Files::Append(path, AsBytes(line)).OrLog();
}

class LocalAnalytics final : public IAnalytics {
public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) override {
        // The folder is looked at on a worker, so a slow disk does not hold up the caller. Its
        // path is taken beforehand, on the calling thread.
        Workers::RunThen(
            [folder = Paths::Persistent()] {
                return Files::FolderExists(folder) ? DependencyStatus::Available : DependencyStatus::Unavailable;
            },
            std::move(answer));
    }

    void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }
    // Crashes are left to the system's own core dumps.
    void SetCrashReportsEnabled(bool) override {}
    void SetUserId(const std::string& id) override { Record("property", "user_id", id); }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        Record("property", name, value);
    }

    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override {
        Json values = Json::Object();
        for (const AnalyticsParameter& parameter : parameters) {
            values.Set(parameter.name, std::visit([](const auto& value) { return Json(value); }, parameter.value));
        }
        Record("event", name, std::move(values));
    }

private:
    // Events and user properties, the user's id included, pass through here, so the switch holds
    // for them all. What comes while it is off is dropped, not kept for later.
    void Record(std::string_view kind, std::string_view name, Json value) const {
        if (collecting_) AddToJournal(kind, name, std::move(value));
    }

    // Off until SetCollectionEnabled(true), so whatever is recorded before that call is lost.
    bool collecting_ = false;
};

// Documents go straight to the journal and do not depend on the collection switch of
// LocalAnalytics.
class LocalDocumentStore final : public IDocumentStore {
public:
    void SetDocument(const std::string& collection, const std::string& name, const Json& fields) override {
        AddToJournal("document", collection + "/" + name, fields);
    }
};

class NoSignIn final : public ISignIn {
public:
    std::optional<std::string> CurrentUserId() const override { return std::nullopt; }
    void SignOut() override {}
};

class NoPushMessaging final : public IPushMessaging {
public:
    void SetTokenRegistrationOnInitEnabled(bool) override {}
};

}  // namespace

std::unique_ptr<IAnalytics> IAnalytics::CreateForPlatform() {
    return std::make_unique<LocalAnalytics>();
}

std::unique_ptr<IDocumentStore> IDocumentStore::CreateForPlatform() {
    return std::make_unique<LocalDocumentStore>();
}

std::unique_ptr<ISignIn> ISignIn::CreateForPlatform() {
    return std::make_unique<NoSignIn>();
}

std::unique_ptr<IPushMessaging> IPushMessaging::CreateForPlatform() {
    return std::make_unique<NoPushMessaging>();
}

}  // namespace Pelmar::Engine
