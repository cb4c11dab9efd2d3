#pragma once

#include <string>
#include <string_view>

#include "core/network/ServerResponse.hpp"

/// The client of the game's web API.
namespace Pelmar::Vorlin::VorlinAPI {

std::string Url(std::string_view endpoint);
/// Whether the build has a web API to send to.
bool IsAvailable();

/// `callback` gets the answer, once. In a build without a web API, that is an error at once and nobody is contacted.
void SendContactForm(std::string email, std::string description, Network::ReqCallback callback = {});

}  // namespace Pelmar::Vorlin::VorlinAPI
