#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "pictures/drawing/Drawing.hpp"

namespace Pelmar::Tools::Pictures {

/// Keeps composed slots between builds, so that changing one drawing composes and draws only that one.
class SlotCache {
public:
    /// What was stored under another `version` counts as absent.
    SlotCache(std::filesystem::path folder, std::string version);

    [[nodiscard]] std::optional<std::vector<Slot>> Load(const Drawing& drawing) const;
    void Store(const Drawing& drawing, const std::vector<Slot>& slots) const;

private:
    [[nodiscard]] std::string KeyOf(const Drawing& drawing) const;

    std::filesystem::path folder_;
    std::string version_;
};

}  // namespace Pelmar::Tools::Pictures
