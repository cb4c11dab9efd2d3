/*
 * Registers the two named settings, which differ only in the icon of the configurable button.
 */
#include "app/game/views/GameCompleteViewConfig.hpp"

#include <string>

#include "engine/assets/Assets.hpp"

namespace Pelmar::Vorlin {

void GameCompleteViewConfig::RegisterAll() {
    const auto add = [](std::string_view name, std::string_view icon) {
        // The loader keeps only a view of the icon's name, so callers must pass text that outlives
        // it, as the literals below do.
        Engine::Assets::RegisterSettings<GameCompleteViewConfig>(std::string(name), [icon] {
            return GameCompleteViewConfig{
                .configButtonSprite = Engine::Sprite::Load(icon),
                .configButtonSize = {40, 40},
                // Under the bar's back button, which stays.
                .configButtonMargin = 76,
                .androidShareSprite = Engine::Sprite::Load("icons/share"),
                .iOSShareSprite = Engine::Sprite::Load("icons/share"),
            };
        });
    };
    add(kDefault, "icons/replay");
    add(kFree, "game/brush");
}

}  // namespace Pelmar::Vorlin
