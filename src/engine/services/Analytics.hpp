#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/data/Json.hpp"
#include "engine/runtime/Event.hpp"
#include "engine/services/Service.hpp"

namespace Pelmar::Engine {

struct AnalyticsParameter {
    static constexpr std::string_view kItemName = "item_name";
    static constexpr std::string_view kItemId = "item_id";
    static constexpr std::string_view kSuccess = "success";

    std::string name;
    std::variant<std::string, double, std::int64_t> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

/// Usage events and crash reports. This service and the three below answer on the main thread.
class IAnalytics {
public:
    static std::unique_ptr<IAnalytics> CreateForPlatform();
    virtual ~IAnalytics() = default;

    static constexpr std::string_view kScreenViewEvent = "screen_view";
    enum class DependencyStatus { Available, Unavailable };

    /// Answers in a later frame.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetCrashReportsEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

class ISignIn {
public:
    static std::unique_ptr<ISignIn> CreateForPlatform();
    virtual ~ISignIn() = default;

    /// None while nobody is signed in.
    virtual std::optional<std::string> CurrentUserId() const = 0;
    virtual void SignOut() = 0;

    Event<> StateChanged;
};

class IDocumentStore {
public:
    static std::unique_ptr<IDocumentStore> CreateForPlatform();
    virtual ~IDocumentStore() = default;

    /// Creates or replaces the document, without waiting for the outcome.
    virtual void SetDocument(const std::string& collection, const std::string& name, const Json& fields) = 0;
};

class IPushMessaging {
public:
    static std::unique_ptr<IPushMessaging> CreateForPlatform();
    virtual ~IPushMessaging() = default;

    virtual void SetTokenRegistrationOnInitEnabled(bool enabled) = 0;

    /// Carries the device's token.
    Event<const std::string&> TokenReceived;
    /// Carries the sender.
    Event<const std::string&> MessageReceived;
};

}  // namespace Pelmar::Engine
