#pragma once

#include <stdexcept>

namespace Pelmar::Gameplay::Vorlin {

/// A drawing model or a colour model is missing or corrupt; the message says how.
class ModelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Pelmar::Gameplay::Vorlin
