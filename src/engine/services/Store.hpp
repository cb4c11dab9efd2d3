#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/Service.hpp"
#include "engine/storage/Bundle.hpp"
#include "engine/tasks/Task.hpp"

namespace Pelmar::Engine {

/// The store's leave to show its review flow.
struct ReviewTicket {
    std::string token;
};

/// The store's in-app review flow.
class IReviewFlow {
public:
    static std::unique_ptr<IReviewFlow> CreateForPlatform();
    virtual ~IReviewFlow() = default;

    /// The result is none when the store answers with an error.
    virtual Task<std::optional<ReviewTicket>> RequestTicket() = 0;
    /// Done when the flow has finished.
    virtual Task<> Launch(const ReviewTicket& ticket) = 0;
};

/// The second source of bundles: those delivered apart from the game.
class IAssetDelivery {
public:
    static std::unique_ptr<IAssetDelivery> CreateForPlatform();
    virtual ~IAssetDelivery() = default;

    virtual BundleRequest RetrieveBundle(const std::string& name) = 0;
    /// The 128-bit hashes, in hexadecimal, of the versions of that bundle that are kept on the device.
    virtual std::vector<std::string> CachedVersions(const std::string& name) const = 0;
};

}  // namespace Pelmar::Engine
