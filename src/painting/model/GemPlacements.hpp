#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Pelmar::Gameplay::Vorlin {

/// Gem ids by slot index, in the order in which the slots were first set: the order in which a picture is replayed.
class GemPlacements {
public:
    using Placement = std::pair<int, std::string>;

    GemPlacements() = default;
    GemPlacements(std::initializer_list<Placement> placements) {
        for (const auto& [slotIndex, gemId] : placements) Set(slotIndex, gemId);
    }

    /// A slot that is set again keeps its place.
    void Set(int slotIndex, std::string gemId) {
        const auto [place, isNew] = places_.try_emplace(slotIndex, placements_.size());
        if (isNew) placements_.emplace_back(slotIndex, std::string());
        placements_[place->second].second = std::move(gemId);
    }

    [[nodiscard]] const std::string* Find(int slotIndex) const {
        const auto place = places_.find(slotIndex);
        return place == places_.end() ? nullptr : &placements_[place->second].second;
    }

    const std::vector<Placement>& InOrder() const { return placements_; }
    std::size_t Count() const { return placements_.size(); }

private:
    std::vector<Placement> placements_;
    std::unordered_map<int, std::size_t> places_;
};

}  // namespace Pelmar::Gameplay::Vorlin
