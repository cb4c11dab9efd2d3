#pragma once

#include <string_view>

namespace Pelmar::Network {

enum class PelmarNetworkError { NoNetwork = 0, UnknownError = 1, EmailExists = 2, OperationCanceled = 3 };

namespace PelmarNetworkErrorExtensions {

/// The code that the server writes in its "error" member.
std::string_view ErrorCode(PelmarNetworkError error);

/// When no error has exactly that code, gives false and sets `error` to `UnknownError`.
bool TryParseToError(std::string_view code, PelmarNetworkError& error);

/// The key of the message that tells the player.
std::string_view LocalisationKey(PelmarNetworkError error);

}  // namespace PelmarNetworkErrorExtensions

}  // namespace Pelmar::Network
