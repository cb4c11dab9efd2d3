/*
 * Keeps the one registry of call-outs and finds the settings and template they are made from.
 * AddToQueue puts a call-out in two lists: it leaves the queue when it is released, and the active
 * list only when it is destroyed.
 */
#include "ui/callouts/CalloutManager.hpp"

#include <algorithm>

#include "engine/assets/Assets.hpp"
#include "engine/runtime/Log.hpp"
#include "ui/callouts/Callout.hpp"

namespace Pelmar::Components {

CalloutManager& CalloutManager::Instance() {
    Handle<CalloutManager>& instance = Engine::Runtime::Get<Handle<CalloutManager>>();
    // Made on first use, and again once its object is destroyed and the handle turns empty. The
    // new one starts with empty lists and the default names.
    if (!instance) instance = &Engine::SceneObject::Create("CalloutManagerSingleton").AddComponent<CalloutManager>();
    return *instance;
}

const CalloutSettings* CalloutManager::DefaultSettings() {
    const auto* settings = Engine::Assets::LoadSettings<CalloutSettings>(DefaultCalloutSettingsName());
    Log::Assert(settings, "Callout default settings named '{}' has not been found in the 'Resources' folder",
                DefaultCalloutSettingsName());
    return settings;
}

Engine::Template<Callout> CalloutManager::CalloutTemplate() {
    auto recipe = Engine::Assets::FindTemplate<Callout>(CalloutTemplateName());
    Log::Assert(static_cast<bool>(recipe), "Callout template named '{}' has not been found in the 'Resources' folder",
                CalloutTemplateName());
    return recipe;
}

void CalloutManager::SetDefaultCalloutSettingsName(std::string name) {
    Instance().defaultCalloutSettingsName_ = std::move(name);
}

Callout* CalloutManager::FindCalloutDisplayedOn(const Engine::RigidBody* body) {
    for (const Handle<Callout>& callout : Instance().queuedCallouts_) {
        if (body && callout->LinkedBody() == body) return callout.Get();
    }
    return nullptr;
}

void CalloutManager::ClearAll() {
    for (const Handle<Callout>& callout : Instance().activeCallouts_) callout->Owner().Destroy();
    Instance().queuedCallouts_.clear();
}

void CalloutManager::AddToQueue(Callout& callout) {
    CalloutManager& manager = Instance();
    manager.queuedCallouts_.emplace_back(&callout);
    manager.activeCallouts_.emplace_back(&callout);
    if (std::ssize(manager.queuedCallouts_) > manager.maxSimultaneousCalloutQueued_) {
        // With a maximum of 2, a third call-out releases the first. Release calls NotifyRelease,
        // which takes it out of the queue and brings the count back to 2.
        manager.queuedCallouts_.front()->Release(true);
    }
}

void CalloutManager::NotifyRelease(const Callout& callout) {
    std::erase(Instance().queuedCallouts_, &callout);
}

void CalloutManager::NotifyDestroy(const Callout& callout) {
    // A call-out destroyed while still tied never went through Release, so it has to leave the
    // queue here.
    NotifyRelease(callout);
    std::erase(Instance().activeCallouts_, &callout);
}

}  // namespace Pelmar::Components
