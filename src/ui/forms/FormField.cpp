/*
 * Builds form fields that come with their data and their checking rule. The text boxes all take
 * the same way: `DataFor` pairs a delegate with a content type, and `CreateClassicTextBox` creates
 * the view and hands it the data. A further kind of text field therefore needs little more than
 * another such pair.
 */
#include "ui/forms/FormField.hpp"

#include "ui/forms/FieldDelegates.hpp"
#include "ui/forms/fields/ClassicPelmarCheckbox.hpp"
#include "ui/forms/fields/ClassicPelmarTextBox.hpp"
#include "ui/views/UIFactory.hpp"

namespace Pelmar::Components {
namespace {

// Each call makes its own data and delegate, so no two fields share them.
template <class Delegate>
std::shared_ptr<ClassicPelmarTextBoxData> DataFor(std::string titleLocKey, std::string text, TextContentType type) {
    auto data = std::make_shared<ClassicPelmarTextBoxData>(std::move(titleLocKey), std::move(text), "",
                                                           std::make_shared<Delegate>(), type);
    // Derived from the content type, so both the password field and its confirmation get the icon.
    data->HasIcon = type == TextContentType::Password;
    return data;
}

}  // namespace

ClassicPelmarTextBox& FormField::TextField(std::string titleLocKey, std::string defaultText) {
    return CreateClassicTextBox(
        DataFor<RequiredTextFieldDelegate>(std::move(titleLocKey), std::move(defaultText), TextContentType::Name));
}

ClassicPelmarTextBox& FormField::MailField(std::string titleLocKey, std::string defaultText) {
    return CreateClassicTextBox(
        DataFor<EmailFieldDelegate>(std::move(titleLocKey), std::move(defaultText), TextContentType::EmailAddress));
}

ClassicPelmarTextBox& FormField::PasswordField(std::string titleLocKey) {
    return CreateClassicTextBox(DataFor<PasswordFieldDelegate>(std::move(titleLocKey), "", TextContentType::Password));
}

ClassicPelmarTextBox& FormField::LinkedPasswordField(std::string titleLocKey, PelmarTextBox& linkedField) {
    auto data = DataFor<ConfirmPasswordFieldDelegate>(std::move(titleLocKey), "", TextContentType::Password);
    // Set before the data is moved into the box, because `data` is empty afterwards. The data
    // refers to the other field without copying its text, so that field must exist whenever this
    // one is verified.
    data->LinkedTextBox = &linkedField;
    return CreateClassicTextBox(std::move(data));
}

ClassicPelmarCheckbox& FormField::CheckboxField(std::string titleLocKey) {
    return CreateClassicCheckbox(
        std::make_shared<ClassicCheckboxData>(std::move(titleLocKey), std::make_shared<CheckboxFieldDelegate>()));
}

// For callers that need just the verdict; the message is dropped.
bool FormField::Verify() {
    std::string error;
    return Verify(error);
}

ClassicPelmarTextBox& FormField::CreateClassicTextBox(std::shared_ptr<ClassicPelmarTextBoxData> textBoxData) {
    auto& textBox = UI::UIFactory::Create<ClassicPelmarTextBox>();
    // Done before returning, so a caller does not receive a box without data.
    textBox.SetData(std::move(textBoxData));
    return textBox;
}

ClassicPelmarCheckbox& FormField::CreateClassicCheckbox(std::shared_ptr<ClassicCheckboxData> checkboxData) {
    auto& checkbox = UI::UIFactory::Create<ClassicPelmarCheckbox>();
    checkbox.SetData(std::move(checkboxData));
    return checkbox;
}

}  // namespace Pelmar::Components
