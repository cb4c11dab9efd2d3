/*
 * Keeps fields in order under unique labels and lets each judge its own value, either up to the
 * first failure or, on submit, all of them so that each can show its error.
 */
#include "ui/forms/PelmarForm.hpp"

#include <algorithm>

#include "engine/runtime/Log.hpp"

namespace Pelmar::Components {

void PelmarForm::AddField(FormField& field, std::string label) {
    const bool isNew = std::ranges::none_of(fields_, [&](const auto& entry) { return entry.first == label; });
    if (Log::Assert(isNew, "This form already contain a field with this label : {}", label)) {
        fields_.emplace_back(std::move(label), &field);
    }
}

bool PelmarForm::Verify(std::string& error) const {
    error.clear();
    // `all_of` stops at the first refusal, so later fields keep the look they had. An empty form
    // passes.
    return std::ranges::all_of(fields_, [&](const auto& entry) { return entry.second->Verify(error); });
}

bool PelmarForm::Verify() const {
    std::string error;
    return Verify(error);
}

bool PelmarForm::Submit(UI::PelmarButton* button) const {
    std::vector<ErrorField> errors;
    for (const auto& [label, field] : fields_) {
        if (std::string error; !field->Verify(error)) errors.push_back({field, std::move(error)});
    }
    if (!errors.empty()) {
        if (ErrorAction) ErrorAction(errors);
        return false;
    }

    // Values are read only once every field has passed, and go out in the order of `fields_`.
    Labelled<std::string> payload;
    for (const auto& [label, field] : fields_) payload.emplace_back(label, field->GetPayload());
    if (SubmitAction) SubmitAction(payload, button);
    return true;
}

}  // namespace Pelmar::Components
