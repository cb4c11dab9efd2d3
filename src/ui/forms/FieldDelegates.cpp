/*
 * Judges what a form field holds and supplies the message for a refusal. The text box rules share
 * one path: `Verify` fetches the payload, passes it to the rule's `Objection` and localises the
 * key that comes back, so a rule only picks a key. The checkbox is judged by its state alone. No
 * delegate keeps state, so each call judges the field as it is at that moment.
 */
#include "ui/forms/FieldDelegates.hpp"

#include <algorithm>

#include "core/localisation/LocalisationPackageExtensions.hpp"
#include "engine/culture/Unicode.hpp"
#include "ui/forms/fields/PelmarCheckbox.hpp"
#include "ui/forms/fields/PelmarTextBox.hpp"

namespace Pelmar::Components {
namespace {

constexpr std::size_t kShortestPassword = 6;
constexpr std::size_t kShortestDomainEnding = 2;
constexpr std::size_t kLongestDomainEnding = 4;

bool IsBlank(std::string_view text) {
    return Engine::Unicode::Trim(text).empty();
}

/// One or more characters, each an ASCII letter or among `others`.
bool IsLettersOr(std::string_view text, std::string_view others) {
    // `all_of` accepts an empty text, so emptiness is ruled out separately.
    return !text.empty() && std::ranges::all_of(text, [&](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || others.find(c) != others.npos;
    });
}

/// ^[A-Z0-9._%+-]+@[A-Z0-9.-]+\.[A-Z]{2,4}$ in either case; by hand, as std::regex overflows the stack on a long text.
bool LooksLikeEmail(std::string_view text) {
    const std::size_t at = text.find('@');
    const std::size_t dot = text.rfind('.');
    // A dot before the at sign would make the domain's length below wrap around.
    if (at == text.npos || dot == text.npos || dot < at) return false;
    const std::string_view ending = text.substr(dot + 1);
    // The domain splits at its last dot, so b.c.de gives b.c and de. A second at sign lands in the
    // domain and is refused there.
    return IsLettersOr(text.substr(0, at), "0123456789._%+-") &&
           IsLettersOr(text.substr(at + 1, dot - at - 1), "0123456789.-") && IsLettersOr(ending, "") &&
           ending.size() >= kShortestDomainEnding && ending.size() <= kLongestDomainEnding;
}

std::size_t Utf16Length(std::string_view text) {
    const std::u32string characters = Engine::Unicode::Decode(text);
    // Characters above U+FFFF take two units and are counted once more, so three of them already
    // make six.
    return characters.size() + std::ranges::count_if(characters, [](char32_t c) { return c > U'\uFFFF'; });
}

}  // namespace

bool TextBoxDelegate::Verify(const PelmarTextBox& field, std::string& error) const {
    // The payload is a temporary that dies with this statement, so an `Objection` must not return
    // a view into its text.
    const std::string_view objection = Objection(GetPayload(field), field);
    error = Loc::Localized(objection);
    return objection.empty();
}

std::string TextBoxDelegate::GetPayload(const PelmarTextBox& field) const {
    return field.Input().Text();
}

std::string_view RequiredTextFieldDelegate::Objection(const std::string& text, const PelmarTextBox& /*field*/) const {
    return IsBlank(text) ? "required.info" : "";
}

std::string_view EmailFieldDelegate::Objection(const std::string& text, const PelmarTextBox& /*field*/) const {
    // Comes first so that an empty field gets its own message.
    if (IsBlank(text)) return "no.empty.email";
    return LooksLikeEmail(text) ? "" : "no.looklike.email";
}

std::string_view PasswordFieldDelegate::Objection(const std::string& text, const PelmarTextBox& /*field*/) const {
    // Six spaces are long enough, so blankness needs its own test.
    return IsBlank(text) || Utf16Length(text) < kShortestPassword ? "error.password.must.be.longer" : "";
}

std::string_view ConfirmPasswordFieldDelegate::Objection(const std::string& text, const PelmarTextBox& field) const {
    // The link must be set and its box still exist. The other box is read at each check, so later
    // edits there count.
    return text == field.Data().LinkedTextBox->GetPayload() ? "" : "error.not.like.first.password";
}

bool CheckboxFieldDelegate::Verify(const PelmarCheckbox& field, std::string& error) const {
    // Drops any message that an earlier check left in the caller's string.
    error.clear();
    return !field.Data().NeedToBeChecked || field.Checked();
}

std::string CheckboxFieldDelegate::GetPayload(const PelmarCheckbox& field) const {
    return field.Checked() ? "True" : "False";
}

}  // namespace Pelmar::Components
