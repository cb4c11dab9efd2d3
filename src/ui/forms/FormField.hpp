#pragma once

#include <memory>
#include <string>

#include "ui/views/UIView.hpp"

namespace Pelmar::Components {

struct ClassicCheckboxData;
struct ClassicPelmarTextBoxData;
class ClassicPelmarCheckbox;
class ClassicPelmarTextBox;
class PelmarTextBox;

/// One field of a form: a view that checks its own value and hands it out as text.
class FormField : public UI::UIView {
public:
    /// Ready fields of the classic style, one for each rule. They have no parent and have not been laid out.
    static ClassicPelmarTextBox& TextField(std::string titleLocKey, std::string defaultText = {});
    static ClassicPelmarTextBox& MailField(std::string titleLocKey, std::string defaultText = {});
    static ClassicPelmarTextBox& PasswordField(std::string titleLocKey);
    static ClassicPelmarTextBox& LinkedPasswordField(std::string titleLocKey, PelmarTextBox& linkedField);
    static ClassicPelmarCheckbox& CheckboxField(std::string titleLocKey);

    /// Whether the value is acceptable; the field shows the answer. `error` is empty for an accepted value.
    virtual bool Verify(std::string& error) = 0;
    bool Verify();
    virtual std::string GetPayload() const = 0;

private:
    static ClassicPelmarTextBox& CreateClassicTextBox(std::shared_ptr<ClassicPelmarTextBoxData> textBoxData);
    static ClassicPelmarCheckbox& CreateClassicCheckbox(std::shared_ptr<ClassicCheckboxData> checkboxData);
};

}  // namespace Pelmar::Components
