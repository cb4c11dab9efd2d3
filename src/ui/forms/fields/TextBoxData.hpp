#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/math/Color.hpp"
#include "engine/text/editing/InputField.hpp"
#include "ui/forms/IFieldDelegate.hpp"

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
    Color TextColor = Color::Hex(0x757575);
    Color PlaceholderColor = Color::Hex(0xB0B0B0);
    float TextboxHeight = 53;
    bool HasIcon = false;
    /// The text box does not read it.
    Color IconColor = Color::Clear();
    Color ErrorColor = Color::Hex(0xFA246E);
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
    Color TitleColor = Color::Hex(0xFA246E);
};

}  // namespace Pelmar::Components
