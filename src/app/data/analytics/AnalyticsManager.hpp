#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/patterns/Singleton.hpp"
#include "engine/services/Analytics.hpp"

namespace Pelmar::Vorlin {

using Engine::AnalyticsParameter;

/// Sets up analytics, sign-in and push messaging, and logs the game's events, each with the play time. Events logged
/// before the service has answered are dropped.
class AnalyticsManager final : public Singleton<AnalyticsManager> {
public:
    static void LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters = {});
    static void LogEvent(std::string_view name, std::string parameterName, std::string value);
    static void LogEvent(std::string_view name, std::string parameterName, double value);
    static void LogEvent(std::string_view name, std::string parameterName, int value);
    static void LogEvent(std::string_view name, std::string parameterName, std::int64_t value);

protected:
    void Init() override;

private:
    void OnDependenciesChecked(Engine::IAnalytics::DependencyStatus status);
    void InitAnalytics();
    static void SetABTestProperties();
    void InitMessaging();
    void OnAuthStateChanged();
    static Engine::Routine UploadToken(std::string token);

    bool initialized_ = false;
    std::optional<std::string> currentUser_;
};

}  // namespace Pelmar::Vorlin
