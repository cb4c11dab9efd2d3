/*
 * Replaces the services of the platform with fakes that a test can set up and question.
 * FakeServices installs them in the current runtime and keeps a reference to each, so the game
 * reaches a fake through its interface while the test reads and changes the same object's public
 * fields. Most fakes note what they were asked or return what the test has set, and they pass
 * nothing on to a real service. HTTP differs: its fake is shared with WebRequest and guards its
 * data with a mutex.
 */
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/culture/Clock.hpp"
#include "engine/network/WebRequest.hpp"
#include "engine/services/Analytics.hpp"
#include "engine/services/Device.hpp"
#include "engine/services/Sharing.hpp"
#include "engine/services/Store.hpp"

namespace Pelmar::Testing {

/// Stands still until the test moves it.
struct FakeClock final : Engine::IWallClock {
    /// Local time.
    Engine::DateTime now{2027, 3, 15, 10, 30};
    // One hour ahead of UTC.
    int utcOffsetSeconds = 3600;

    // `now` is local, so the offset comes off first: 10:30 with 3600 seconds becomes 09:30 UTC.
    std::int64_t UnixMilliseconds() const override { return now.AddSeconds(-utcOffsetSeconds).SinceEpoch(); }
    // The same offset holds for any moment asked about, so there is no change to summer time
    // unless the test sets one.
    int UtcOffsetSeconds(std::int64_t) const override { return utcOffsetSeconds; }
};

// The identity of the app and the system is fixed; the locale and the network are fields that a
// test may change at any time, and the next call returns the new value.
struct FakeDevice final : Engine::IDevice {
    std::string locale = "en-US";
    bool networkReachable = true;
    /// That of the last request, for the test to answer.
    std::shared_ptr<Engine::IAdvertisingCallback> advertisingCallback;

    std::string Model() const override { return "Test model"; }
    std::string OsVersion() const override { return "7.1"; }
    std::string OperatingSystem() const override { return "Test system 7.1"; }
    std::string PackageIdentifier() const override { return "com.pelmar.vorlin"; }
    std::string VersionName() const override { return "3.0"; }
    std::int64_t VersionCode() const override { return 120; }
    bool CheckIfAppInstalled(std::string_view) const override { return false; }
    std::string Locale() const override { return locale; }
    bool IsNetworkReachable() const override { return networkReachable; }
    // Nothing is answered here: the request stays open until the test uses the stored callback. A
    // second request replaces the first one's callback.
    void RequestAdvertisingId(std::shared_ptr<Engine::IAdvertisingCallback> callback) override {
        advertisingCallback = std::move(callback);
    }
};

struct FakeHaptics final : Engine::IHaptics {
    int ticks = 0;

    // Counts the tick whatever the effect asked for, and reports that it was performed.
    bool PerformHapticFeedback(int) override {
        ++ticks;
        return true;
    }
};

struct FakeGyroscope final : Engine::IGyroscope {
    bool isEnabled = false;
    Engine::AngularRate rate;

    void SetEnabled(bool enabled) override { isEnabled = enabled; }
    // Set a rate and enable the sensor, in either order: while it is disabled the reading is a
    // default rate, whatever `rate` holds.
    Engine::AngularRate RotationRate() const override { return isEnabled ? rate : Engine::AngularRate{}; }
};

// Texts and files go into separate lists, so the order between a text and a file is not kept.
struct FakeShareSheet final : Engine::IShareSheet {
    std::vector<std::string> texts;
    /// Percent-encoded paths.
    std::vector<std::string> files;

    void ShareText(const std::string& text) override { texts.push_back(text); }
    void ShareLocalSavedFile(const std::string& escapedPath) override { files.push_back(escapedPath); }
};

struct FakeAddressOpener final : Engine::IAddressOpener {
    std::vector<std::string> opened;

    void OpenUrl(const std::string& address) override { opened.push_back(address); }
};

// Keeps the order of the calls but not their arguments. Two frames recorded in full read "init",
// "start", "frame", "frame", "finish"; any other order is accepted and noted just the same.
struct FakeMovieEncoder final : Engine::IMovieEncoder {
    std::vector<std::string> calls;

    void Init(const std::string&, int, int, int) override { calls.emplace_back("init"); }
    void StartRecording() override { calls.emplace_back("start"); }
    void AppendFrame(Engine::ByteView, int, int) override { calls.emplace_back("frame"); }
    void FinishRecording() override { calls.emplace_back("finish"); }
};

struct FakeReviewFlow final : Engine::IReviewFlow {
    // Empty it to play a service that grants no ticket.
    std::optional<Engine::ReviewTicket> ticket = Engine::ReviewTicket{"ticket"};
    int requests = 0;
    int launches = 0;

    Engine::Task<std::optional<Engine::ReviewTicket>> RequestTicket() override;
    Engine::Task<> Launch(const Engine::ReviewTicket&) override;
};

struct FakeAssetDelivery final : Engine::IAssetDelivery {
    /// The file of each bundle that can be delivered.
    std::map<std::string, std::string> files;
    // Holds the names asked for in order, repeats and names without a file included.
    std::vector<std::string> requested;
    std::vector<std::string> cachedVersions;

    Engine::BundleRequest RetrieveBundle(const std::string& name) override;
    // Returns the same list for every bundle name.
    std::vector<std::string> CachedVersions(const std::string&) const override { return cachedVersions; }
};

// Switches and properties hold the last value set, while events pile up in order. An event is kept
// even when collection is disabled, so a test that cares must check `collectionEnabled` as well.
struct FakeAnalytics final : Engine::IAnalytics {
    struct LoggedEvent {
        std::string name;
        std::vector<Engine::AnalyticsParameter> parameters;
    };

    // The answer to the dependency check, read when the check is asked for, so set it before that.
    DependencyStatus status = DependencyStatus::Available;
    bool collectionEnabled = false;
    bool crashReportsEnabled = false;
    std::string userId;
    std::map<std::string, std::string> userProperties;
    std::vector<LoggedEvent> events;

    std::vector<std::string> EventNames() const;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) override;
    void SetCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
    void SetCrashReportsEnabled(bool enabled) override { crashReportsEnabled = enabled; }
    void SetUserId(const std::string& id) override { userId = id; }
    void SetUserProperty(const std::string& name, const std::string& value) override { userProperties[name] = value; }
    void LogEvent(std::string_view name, const std::vector<Engine::AnalyticsParameter>& parameters) override {
        // The name arrives as a view that may not outlive the call, so it is copied.
        events.push_back({std::string(name), parameters});
    }
};

struct FakeSignIn final : Engine::ISignIn {
    std::optional<std::string> userId;

    // The new id is stored before the event is raised, so a listener that asks for the current
    // user gets the new one. The event is raised even if the id is the same as before.
    void ChangeUser(std::optional<std::string> id) {
        userId = std::move(id);
        StateChanged.Raise();
    }

    std::optional<std::string> CurrentUserId() const override { return userId; }
    // Takes the same path as a change of user, so listeners hear of it and then find no id.
    void SignOut() override { ChangeUser(std::nullopt); }
};

struct FakeDocumentStore final : Engine::IDocumentStore {
    /// By "collection/name".
    std::map<std::string, Engine::Json> documents;

    void SetDocument(const std::string& collection, const std::string& name, const Engine::Json& fields) override {
        // The whole document is replaced, not merged: setting {"a": 1} and then {"b": 2} under one
        // name leaves {"b": 2}.
        documents[collection + "/" + name] = fields;
    }
};

struct FakePushMessaging final : Engine::IPushMessaging {
    bool registersToken = false;

    void SetTokenRegistrationOnInitEnabled(bool enabled) override { registersToken = enabled; }
};

/// Answers the addresses that it has been told about; any other cannot be reached.
class FakeHttp final : public Engine::IHttpTransport {
public:
    void Serve(const std::string& url, std::string_view body, int statusCode = 200);
    std::vector<Engine::WebQuery> Received() const;

    // Answers at once, so `abandoned` is not looked at.
    Engine::WebResponse Perform(const Engine::WebQuery& query, const std::atomic<bool>& abandoned) override;

private:
    // Guards both containers below; mutable, because Received is const and has to lock it too.
    mutable std::mutex mutex_;
    std::map<std::string, Engine::WebResponse> answers_;
    std::vector<Engine::WebQuery> received_;
};

/// Cuts the current runtime off from the outside world and makes it repeatable: every service is a recording fake, the
/// clock and the random seed are fixed, and each frame waits for the worker tasks. The runtime owns the fakes.
class FakeServices {
    // The interface must be named, since the service is provided under it. The downcast holds
    // because the object returned is the Fake just made.
    template <class Interface, class Fake>
    static Fake& Install() {
        return static_cast<Fake&>(Engine::Runtime::Provide<Interface>(std::make_unique<Fake>()));
    }

public:
    FakeServices();

    // These initialisers do the installing, so a runtime must exist before this object is built.
    // The references are valid as long as that runtime keeps the fakes.
    FakeClock& clock = Install<Engine::IWallClock, FakeClock>();
    FakeDevice& device = Install<Engine::IDevice, FakeDevice>();
    FakeHaptics& haptics = Install<Engine::IHaptics, FakeHaptics>();
    FakeGyroscope& gyroscope = Install<Engine::IGyroscope, FakeGyroscope>();
    FakeShareSheet& shareSheet = Install<Engine::IShareSheet, FakeShareSheet>();
    FakeAddressOpener& addressOpener = Install<Engine::IAddressOpener, FakeAddressOpener>();
    FakeMovieEncoder& movieEncoder = Install<Engine::IMovieEncoder, FakeMovieEncoder>();
    FakeReviewFlow& reviewFlow = Install<Engine::IReviewFlow, FakeReviewFlow>();
    FakeAssetDelivery& assetDelivery = Install<Engine::IAssetDelivery, FakeAssetDelivery>();
    FakeAnalytics& analytics = Install<Engine::IAnalytics, FakeAnalytics>();
    FakeSignIn& signIn = Install<Engine::ISignIn, FakeSignIn>();
    FakeDocumentStore& documentStore = Install<Engine::IDocumentStore, FakeDocumentStore>();
    FakePushMessaging& pushMessaging = Install<Engine::IPushMessaging, FakePushMessaging>();
    // Owned jointly with the transport that the constructor sets, not by the runtime like the
    // fakes above.
    std::shared_ptr<FakeHttp> http = std::make_shared<FakeHttp>();
};

}  // namespace Pelmar::Testing
