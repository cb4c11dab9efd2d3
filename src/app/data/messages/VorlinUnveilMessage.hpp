#pragma once

#include <string>
#include <utility>

#include "core/messaging/Message.hpp"

namespace Pelmar::Vorlin {

/// A picture of a banner or of the calendar has been unveiled.
struct VorlinUnveilMessage : Message {
    VorlinUnveilMessage(std::string categoryID, std::string vorlinID)
        : CategoryID(std::move(categoryID)), VorlinID(std::move(vorlinID)) {}

    std::string CategoryID;
    std::string VorlinID;
};

}  // namespace Pelmar::Vorlin
