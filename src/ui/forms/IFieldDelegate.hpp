#pragma once

#include <string>

namespace Pelmar::Components {

/// The rule of a form field of the kind `Field`.
template <class Field>
class IFieldDelegate {
public:
    virtual ~IFieldDelegate() = default;

    /// `error` becomes the message to show, or the empty text when the value is acceptable.
    virtual bool Verify(const Field& field, std::string& error) const = 0;
    virtual std::string GetPayload(const Field& field) const = 0;
};

}  // namespace Pelmar::Components
