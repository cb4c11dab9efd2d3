#pragma once

#include <string>
#include <vector>

#include "engine/assets/Template.hpp"
#include "ui/callouts/CalloutSettings.hpp"

namespace Pelmar::Engine {
class RigidBody;
}

namespace Pelmar::Components {

class Callout;

/// Knows every call-out, and releases the oldest early when too many are tied at once.
class CalloutManager final : public Engine::Component {
public:
    static constexpr const char* kDefaultSettingsName = "CalloutDefaultSettings";
    static constexpr const char* kDefaultTemplateName = "CalloutDefaultTemplate";

    /// Each logs an error and is empty when nothing is registered under its name.
    static const CalloutSettings* DefaultSettings();
    static Engine::Template<Callout> CalloutTemplate();

    static const std::string& DefaultCalloutSettingsName() { return Instance().defaultCalloutSettingsName_; }
    static void SetDefaultCalloutSettingsName(std::string name);
    static const std::string& CalloutTemplateName() { return Instance().calloutTemplateName_; }
    static void SetCalloutTemplateName(std::string name) { Instance().calloutTemplateName_ = std::move(name); }
    static int MaxSimultateousCalloutQueued() { return Instance().maxSimultaneousCalloutQueued_; }
    static void SetMaxSimultateousCalloutQueued(int count) { Instance().maxSimultaneousCalloutQueued_ = count; }

    /// The call-out that is still tied to `body`.
    static Callout* FindCalloutDisplayedOn(const Engine::RigidBody* body);
    static void ClearAll();

    static void AddToQueue(Callout& callout);
    static void NotifyRelease(const Callout& callout);
    static void NotifyDestroy(const Callout& callout);

private:
    static CalloutManager& Instance();

    /// Those still tied, oldest first.
    std::vector<Handle<Callout>> queuedCallouts_;
    std::vector<Handle<Callout>> activeCallouts_;
    int maxSimultaneousCalloutQueued_ = 2;
    std::string defaultCalloutSettingsName_ = kDefaultSettingsName;
    std::string calloutTemplateName_ = kDefaultTemplateName;
};

}  // namespace Pelmar::Components
