#pragma once

#include "core/messaging/Message.hpp"

namespace Pelmar::Vorlin {

/// The number of new gems for the badge of the collection's tab, however they were won.
struct CollectedGemCountMessage : Message {
    explicit CollectedGemCountMessage(int count, bool /*byPlaying*/ = false) : collectedGemCount(count) {}

    int collectedGemCount;
};

}  // namespace Pelmar::Vorlin
