#pragma once

#include <string>

namespace Pelmar::Vorlin {

/// Hears the buttons of a special gem's card.
class IGemCardSelectionDelegate {
public:
    virtual void OnGiftClicked(const std::string& gemID) = 0;
    virtual void OnSpecialGemSelected(const std::string& gemID) = 0;

protected:
    ~IGemCardSelectionDelegate() = default;
};

}  // namespace Pelmar::Vorlin
