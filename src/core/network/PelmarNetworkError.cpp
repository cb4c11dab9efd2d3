/*
 * Translates between error values, the server's codes and localisation keys through one constant
 * table. ErrorCode and LocalisationKey look up by value through Describe, while TryParseToError
 * searches the same table by code.
 */
#include "core/network/PelmarNetworkError.hpp"

#include <algorithm>
#include <array>

namespace Pelmar::Network::PelmarNetworkErrorExtensions {
namespace {

struct ErrorDescription {
    PelmarNetworkError error;
    std::string_view code;
    std::string_view localisationKey;
};

constexpr ErrorDescription kUnknown{PelmarNetworkError::UnknownError, "pelmar/unknown-error",
                                    "unknown.error.please.retry"};
// The unknown error has a row of its own, so its code parses as a match and gives true; an
// unlisted code yields the same value but gives false.
constexpr std::array<ErrorDescription, 4> kDescriptions = {{
    {PelmarNetworkError::NoNetwork, "pelmar/no-network", "internet.required"},
    kUnknown,
    {PelmarNetworkError::EmailExists, "pelmar/email-exists", "account.email.alreadyinuse"},
    {PelmarNetworkError::OperationCanceled, "pelmar/operation-canceled", "operation.canceled"},
}};

// The reference stays valid, since the table and the fallback both have static storage.
const ErrorDescription& Describe(PelmarNetworkError error) {
    const auto found = std::ranges::find(kDescriptions, error, &ErrorDescription::error);
    return found != kDescriptions.end() ? *found : kUnknown;
}

}  // namespace

std::string_view ErrorCode(PelmarNetworkError error) {
    return Describe(error).code;
}

bool TryParseToError(std::string_view code, PelmarNetworkError& error) {
    const auto found = std::ranges::find(kDescriptions, code, &ErrorDescription::code);
    error = found != kDescriptions.end() ? found->error : kUnknown.error;
    return found != kDescriptions.end();
}

std::string_view LocalisationKey(PelmarNetworkError error) {
    return Describe(error).localisationKey;
}

}  // namespace Pelmar::Network::PelmarNetworkErrorExtensions
