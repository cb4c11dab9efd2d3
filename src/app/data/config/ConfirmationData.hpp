#pragma once

#include <string>

namespace Pelmar::Vorlin {

/// The localisation keys of a confirmation popup.
struct ConfirmationData {
    std::string titleText;
    std::string subtitleText;
    std::string cancelButtonText;
    std::string validateButtonText;
};

}  // namespace Pelmar::Vorlin
