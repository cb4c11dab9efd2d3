#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "engine/runtime/Runtime.hpp"
#include "engine/text/fonts/Font.hpp"
#include "engine/text/fonts/FontMaterial.hpp"

namespace Pelmar::Gameplay::Vorlin {

/// The look of the slot numbers, where the app wants another than the board's own.
struct LocalConfig {
    static LocalConfig& Current() { return Engine::Runtime::Get<LocalConfig>(); }

    /// For the numbers shown from now on.
    static void SetDefaultFont(std::shared_ptr<Engine::Font> font,
                               std::optional<Engine::FontMaterial> fontSharedMaterial) {
        Current() = {std::move(font), fontSharedMaterial};
    }

    std::shared_ptr<Engine::Font> font;
    std::optional<Engine::FontMaterial> fontSharedMaterial;
};

}  // namespace Pelmar::Gameplay::Vorlin
