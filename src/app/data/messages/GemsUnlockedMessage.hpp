#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/messaging/Message.hpp"

namespace Pelmar::Vorlin {

/// Gems have been stored as unlocked. The list holds those that were new, and may be empty.
struct GemsUnlockedMessage : Message {
    explicit GemsUnlockedMessage(std::vector<std::string> gemIDs) : GemIDs(std::move(gemIDs)) {}

    std::vector<std::string> GemIDs;
};

}  // namespace Pelmar::Vorlin
