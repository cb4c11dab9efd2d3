#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/storage/Bundle.hpp"

namespace Pelmar::Bundles {

/// Lets a routine wait for several asset requests at once.
class BundleRequestGroup {
public:
    void Add(Engine::AssetRequest request) { requests_.push_back(std::move(request)); }
    /// In the order in which they were added.
    const std::vector<Engine::AssetRequest>& Requests() const { return requests_; }

    bool IsDone() const { return std::ranges::all_of(requests_, &Engine::AssetRequest::IsDone); }

private:
    std::vector<Engine::AssetRequest> requests_;
};

}  // namespace Pelmar::Bundles
