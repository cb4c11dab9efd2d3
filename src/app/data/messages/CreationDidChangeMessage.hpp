#pragma once

#include <utility>

#include "app/data/records/Records.hpp"
#include "core/messaging/Message.hpp"

namespace Pelmar::Vorlin {

/// A creation's preview has been saved, or the creation has been deleted.
struct CreationDidChangeMessage : Message {
    explicit CreationDidChangeMessage(CreationPtr changed) : creation(std::move(changed)) {}

    CreationPtr creation;
};

}  // namespace Pelmar::Vorlin
