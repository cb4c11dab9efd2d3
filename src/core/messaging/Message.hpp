#pragma once

#include <utility>

namespace Pelmar {

/// The base of everything that is sent on the `MessageBus`.
struct Message {};

/// The ready-made message for a single value.
template <class T>
struct GenericMessage : Message {
    explicit GenericMessage(T carried) : value(std::move(carried)) {}

    T value;
};

}  // namespace Pelmar
