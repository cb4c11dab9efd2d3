#pragma once

#include <string>

#include "engine/data/Json.hpp"

namespace Pelmar::Vorlin {

/// A player's message to the team, with the facts that help to answer it.
struct ContactForm {
    ContactForm(std::string address, std::string message);

    std::string email;
    std::string description;
    Engine::Json custom_fields;

    Engine::Json ToJson() const;
};

}  // namespace Pelmar::Vorlin
