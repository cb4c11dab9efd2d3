#pragma once

#include <string_view>

#include "ui/forms/IFieldDelegate.hpp"

namespace Pelmar::Components {

class PelmarCheckbox;
class PelmarTextBox;

/// A rule for a text box, whose payload is its text.
class TextBoxDelegate : public IFieldDelegate<PelmarTextBox> {
public:
    bool Verify(const PelmarTextBox& field, std::string& error) const final;
    std::string GetPayload(const PelmarTextBox& field) const final;

protected:
    /// The localisation key of the objection to the field's text; empty when there is none.
    virtual std::string_view Objection(const std::string& text, const PelmarTextBox& field) const = 0;
};

/// More than white space.
class RequiredTextFieldDelegate final : public TextBoxDelegate {
    std::string_view Objection(const std::string& text, const PelmarTextBox& field) const override;
};

/// An address that ends in a dot and two to four letters.
class EmailFieldDelegate final : public TextBoxDelegate {
    std::string_view Objection(const std::string& text, const PelmarTextBox& field) const override;
};

/// At least six UTF-16 units, and more than white space.
class PasswordFieldDelegate final : public TextBoxDelegate {
    std::string_view Objection(const std::string& text, const PelmarTextBox& field) const override;
};

/// Exactly the payload of the data's `LinkedTextBox`.
class ConfirmPasswordFieldDelegate final : public TextBoxDelegate {
    std::string_view Objection(const std::string& text, const PelmarTextBox& field) const override;
};

/// Ticked, where the data asks for it. There is no message, and the payload is "True" or "False".
class CheckboxFieldDelegate final : public IFieldDelegate<PelmarCheckbox> {
public:
    bool Verify(const PelmarCheckbox& field, std::string& error) const override;
    std::string GetPayload(const PelmarCheckbox& field) const override;
};

}  // namespace Pelmar::Components
