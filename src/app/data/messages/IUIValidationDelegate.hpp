#pragma once

namespace Pelmar::Vorlin {

/// The screen behind a popup's view, which hears its buttons. The view keeps it in a `Handle`.
class IUIValidationDelegate {
public:
    virtual void Cancel() = 0;
    virtual void Validate() = 0;

protected:
    ~IUIValidationDelegate() = default;
};

}  // namespace Pelmar::Vorlin
