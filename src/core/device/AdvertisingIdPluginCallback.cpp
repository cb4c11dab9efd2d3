/*
 * Stores the device's answer under the lock, replacing identifier and flag together so that a
 * reader never sees a mix of two answers.
 */
#include "core/device/AdvertisingIdPluginCallback.hpp"

#include "engine/runtime/Log.hpp"

namespace Pelmar::Utility {

void AdvertisingIdPluginCallback::OnSuccess(const std::string& advertisingId, bool limitAdTracking) {
    Log::Message("AdvertisingIdPluginCallback callback onSuccess: {} limitAdTracking {}", advertisingId,
                 limitAdTracking ? "True" : "False");
    Update([&](Identity& identity) { identity = {advertisingId, limitAdTracking}; });
}

void AdvertisingIdPluginCallback::OnError(const std::string& errorMessage) {
    Log::Message("AdvertisingIdPluginCallback callback onError: {}", errorMessage);
    // Back to the defaults, with tracking limited; an identifier from an earlier answer is dropped
    // too.
    Update([](Identity& identity) { identity = {}; });
}

AdvertisingIdPluginCallback::Identity AdvertisingIdPluginCallback::Read() const {
    const std::lock_guard lock(mutex_);
    // The copy is made before the lock is released.
    return identity_;
}

}  // namespace Pelmar::Utility
