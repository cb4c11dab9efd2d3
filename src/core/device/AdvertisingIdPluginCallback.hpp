#pragma once

#include <mutex>
#include <string>

#include "engine/services/Device.hpp"

namespace Pelmar::Utility {

/// Receives the advertising identifier and keeps it. The device answers on a thread of its choosing, so the identifier
/// and its flag are under one lock.
class AdvertisingIdPluginCallback final : public Engine::IAdvertisingCallback {
public:
    struct Identity {
        std::string advertisingId = "00000000-0000-0000-0000-000000000000";
        bool limitAdTracking = true;
    };

    void OnSuccess(const std::string& advertisingId, bool limitAdTracking) override;
    void OnError(const std::string& errorMessage) override;

    Identity Read() const;
    template <class Change>
    void Update(Change change) {
        const std::lock_guard lock(mutex_);
        change(identity_);
    }

private:
    mutable std::mutex mutex_;
    Identity identity_;
};

}  // namespace Pelmar::Utility
