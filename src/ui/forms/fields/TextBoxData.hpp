#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/math/Color.hpp"
#include "engine/text/editing/InputField.hpp"
#include "ui/forms/IFieldDelegate.hpp"
#include "ui/theme/Theme.hpp"

namespace Pelmar::Components {

class PelmarTextBox;

using TextContentType = Engine::InputField::ContentType;

/// The texts, colours and rule of a text box.
struct TextBoxData {
    using Delegate = std::shared_ptr<IFieldDelegate<PelmarTextBox>>;

    TextBoxData(std::string text, std::string placeholderLocKey, Delegate fieldDelegate, TextContentType contentType)
        : Text(std::move(text)),
          PlaceholderLocKey(std::move(placeholderLocKey)),
          ContentType(contentType),
          FieldDelegate(std::move(fieldDelegate)) {}
    virtual ~TextBoxData() = default;

    std::string Text;
    std::string PlaceholderLocKey;
    Color TextColor = UI::Theme::kFieldInk;
    Color PlaceholderColor = UI::Theme::kFieldPlaceholder;
    float TextboxHeight = 53;
    bool HasIcon = false;
    /// The text box does not read it.
    Color IconColor = Color::Clear();
    Color ErrorColor = UI::Theme::kFieldError;
    TextContentType ContentType;
    Delegate FieldDelegate;
    /// The box that a confirmation is compared with.
    Handle<PelmarTextBox> LinkedTextBox;
};

struct ClassicPelmarTextBoxData : TextBoxData {
    ClassicPelmarTextBoxData(std::string titleLocKey, std::string text, std::string placeholderLocKey,
                             Delegate fieldDelegate, TextContentType contentType)
        : TextBoxData(std::move(text), std::move(placeholderLocKey), std::move(fieldDelegate), contentType),
          TitleLocKey(std::move(titleLocKey)) {}

    std::string TitleLocKey;
    Color TitleColor = UI::Theme::kFieldError;
};

}  // namespace Pelmar::Components
