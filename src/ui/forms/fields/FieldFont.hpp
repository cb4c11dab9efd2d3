#pragma once

#include <memory>

#include "engine/text/labels/Label.hpp"

namespace Pelmar::Components {

/// A font with its material, for one label of a field. Without a font it leaves the label as its template made it.
struct FieldFont {
    std::shared_ptr<Engine::Font> asset;
    Engine::FontMaterial material;

    void ApplyTo(Engine::Label& label) const {
        if (!asset) return;
        label.SetFont(asset);
        label.SetFontMaterial(material);
    }
};

/// What the fields made from now on take; a service of the runtime.
struct DefaultFieldFonts {
    FieldFont text;
    FieldFont placeholder;
    FieldFont title;
    FieldFont checkbox;
};

}  // namespace Pelmar::Components
