/*
 * Sends analytics events and sets up the services they depend on. Init asks for a dependency
 * check, and only a good result switches collection on, subscribes to screen and sign-in changes
 * and sets initialized_. Until then events are dropped, not queued. The shorter LogEvent overloads
 * wrap their value in one parameter and end in the first overload, which adds the game time.
 */
#include "app/data/analytics/AnalyticsManager.hpp"

#include "app/data/analytics/GameTimeManager.hpp"
#include "app/data/config/Facade.hpp"
#include "app/data/preferences/PlayerProps.hpp"
#include "core/abtesting/ABTestingManager.hpp"
#include "core/localisation/LocalizationManager.hpp"
#include "core/messaging/MessageBus.hpp"
#include "engine/culture/Clock.hpp"
#include "engine/routines/Routine.hpp"
#include "engine/services/Device.hpp"
#include "ui/screens/ViewsAppearMessage.hpp"

namespace Pelmar::Vorlin {
namespace {

constexpr std::size_t kABTestSlots = 4;
constexpr int kLaunchesWithoutMessaging = 3;
constexpr float kTokenUploadDelaySeconds = 3;

Engine::IAnalytics& AnalyticsService() {
    return Engine::Service<Engine::IAnalytics>();
}

}  // namespace

void AnalyticsManager::LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) {
    if (!Instance().initialized_) {
        Log::Message("blocked an analytic call before initialization");
        return;
    }
    parameters.push_back({"game_time", GameTimeManager::Get()});
    AnalyticsService().LogEvent(name, parameters);
}

void AnalyticsManager::LogEvent(std::string_view name, std::string parameterName, std::string value) {
    LogEvent(name, {AnalyticsParameter{std::move(parameterName), std::move(value)}});
}

void AnalyticsManager::LogEvent(std::string_view name, std::string parameterName, double value) {
    LogEvent(name, {AnalyticsParameter{std::move(parameterName), value}});
}

// Without this overload an int would fit double and std::int64_t equally well, and the call would
// be ambiguous.
void AnalyticsManager::LogEvent(std::string_view name, std::string parameterName, int value) {
    LogEvent(name, std::move(parameterName), std::int64_t{value});
}

void AnalyticsManager::LogEvent(std::string_view name, std::string parameterName, std::int64_t value) {
    LogEvent(name, {AnalyticsParameter{std::move(parameterName), value}});
}

void AnalyticsManager::Init() {
    AnalyticsService().CheckAndFixDependencies(Guard(*this, [this](auto status) { OnDependenciesChecked(status); }));
}

void AnalyticsManager::OnDependenciesChecked(Engine::IAnalytics::DependencyStatus status) {
    const bool available = status == Engine::IAnalytics::DependencyStatus::Available;
    const std::string_view statusName = available ? "Available" : "Unavailable";
    Log::Message("{}", statusName);
    // On failure initialized_ stays false, so LogEvent goes on dropping events.
    if (!Log::Assert(available, "The analytics service's dependencies are {}", statusName)) return;

    InitAnalytics();
    // With a limit of 3, messaging starts at a session count of 4.
    if (PlayerProps::SessionCount() > kLaunchesWithoutMessaging) InitMessaging();
    // Set after InitAnalytics, so that the first event let through finds the user id and the test
    // properties in place.
    initialized_ = true;
    Engine::Service<Engine::ISignIn>().StateChanged.Subscribe(*this, [this] { OnAuthStateChanged(); });
    // Called once by hand, to take in a user who signed in before the subscription.
    OnAuthStateChanged();
}

void AnalyticsManager::InitAnalytics() {
    AnalyticsService().SetCollectionEnabled(true);
    AnalyticsService().SetCrashReportsEnabled(true);
    AnalyticsService().SetUserId(PlayerProps::UID());
    SetABTestProperties();
    MessageBus::Subscribe<UI::ViewsAppearMessage>(*this, [this](const UI::ViewsAppearMessage& message) {
        if (!initialized_) {
            Log::Message("block ViewsAppearsMessage before initialization");
            return;
        }
        LogEvent(Engine::IAnalytics::kScreenViewEvent,
                 {{"screen_name", message.screenName}, {"class_name", message.className}});
    });
}

void AnalyticsManager::SetABTestProperties() {
    const ABTesting::Assignments assignments = ABTesting::ABTestingManager::Values();
    // Writes all four slots every time, so that none keeps a former value. With one assignment,
    // test1 gets its name and variant and test2 to test4 get "NA"; assignments past the fourth are
    // left out.
    for (std::size_t slot = 0; slot < kABTestSlots; ++slot) {
        std::string name = "NA";
        std::string variant = "NA";
        if (slot < assignments.size()) {
            const auto& [id, assignment] = assignments[slot];
            name = id;
            variant = assignment.inTest ? assignment.value : "not_in_test";
        }
        AnalyticsService().SetUserProperty(fmt::format("test{}_name", slot + 1), name);
        AnalyticsService().SetUserProperty(fmt::format("test{}_variant", slot + 1), variant);
    }
}

void AnalyticsManager::InitMessaging() {
    auto& messaging = Engine::Service<Engine::IPushMessaging>();
    messaging.TokenReceived.Subscribe(*this, [this](const std::string& token) { StartRoutine(UploadToken(token)); });
    messaging.MessageReceived.Subscribe(
        *this, [](const std::string& sender) { Log::Message("Received a new message from: {}", sender); });
    // Switched on last, so that a token arriving at once already has its subscriber.
    messaging.SetTokenRegistrationOnInitEnabled(true);
}

void AnalyticsManager::OnAuthStateChanged() {
    auto& auth = Engine::Service<Engine::ISignIn>();
    const std::optional<std::string> user = auth.CurrentUserId();
    // A notice that leaves the user unchanged ends here, so nothing is logged twice.
    if (user == currentUser_) return;

    // Stored before the SignOut below, so that a state change raised by that call is compared with
    // the right user.
    const std::optional<std::string> formerUser = std::exchange(currentUser_, user);
    if (!user) {
        // The former user is set here: the two values differ and the new one is empty.
        Log::Message("Signed out {}", *formerUser);
        return;
    }
    Log::Message("Signed in {}", *user);
    // Only an account that matches the player's own id may stay signed in.
    if (*user != PlayerProps::UID()) auth.SignOut();
}

// The token is taken by value because the routine outlives the call that starts it; a reference
// could dangle during the wait.
Routine AnalyticsManager::UploadToken(std::string token) {
    co_await Wait::RealSeconds{kTokenUploadDelaySeconds};
    const Engine::Json fields = Engine::Json::Object({
        {"languageCode", Loc::LocalizationManager::CurrentLanguageCode()},
        {"secondsFromGMT", Engine::Clock::UtcOffset().TotalSeconds()},
        {"bundleID", Engine::Service<Engine::IDevice>().PackageIdentifier()},
        {"platform", Facade::MainConfig().OsName()},
    });
    // The token is the document's key, so uploading the same one again addresses the same
    // document.
    Engine::Service<Engine::IDocumentStore>().SetDocument("tokens", token, fields);
}

}  // namespace Pelmar::Vorlin
