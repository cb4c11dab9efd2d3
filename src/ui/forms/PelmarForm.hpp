#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/forms/FormField.hpp"

namespace Pelmar::UI {
class PelmarButton;
}

namespace Pelmar::Components {

/// Collects fields under labels, checks them, and either reports those that fail or submits their values.
class PelmarForm {
public:
    struct ErrorField {
        Handle<FormField> Field;
        std::string Error;
    };

    /// Values by label, in the order in which they were added.
    template <class T>
    using Labelled = std::vector<std::pair<std::string, T>>;
    using SubmitCallback = std::function<void(const Labelled<std::string>& payload, UI::PelmarButton* button)>;
    using ErrorCallback = std::function<void(const std::vector<ErrorField>& errors)>;

    explicit PelmarForm(SubmitCallback submitAction = {}, ErrorCallback errorAction = {})
        : SubmitAction(std::move(submitAction)), ErrorAction(std::move(errorAction)) {}

    SubmitCallback SubmitAction;
    ErrorCallback ErrorAction;

    const Labelled<Handle<FormField>>& Fields() const { return fields_; }
    /// A label keeps its first field.
    void AddField(FormField& field, std::string label);

    /// Stops at the first field that fails, and gives its message.
    bool Verify(std::string& error) const;
    bool Verify() const;
    /// Checks every field, then calls `ErrorAction` or `SubmitAction`. Gives whether all were accepted.
    bool Submit(UI::PelmarButton* button) const;

private:
    Labelled<Handle<FormField>> fields_;
};

}  // namespace Pelmar::Components
