/*
 * Keeps the two background colours from the first time either is asked for, and picks a button's
 * text colour by comparing with the light one. The text colours are read from the main config at
 * each call, so they follow later changes while the backgrounds do not.
 */
#include "app/data/config/ColorTheme.hpp"

#include "app/data/config/Facade.hpp"
#include "engine/runtime/Runtime.hpp"

namespace Pelmar::Vorlin::ColorTheme {
namespace {

// The initialisers run when the runtime first makes this object, so the main config must be
// loadable by then.
struct Backgrounds {
    Color light = Facade::MainConfig().themeLightColor;
    Color dark = Facade::MainConfig().themeDarkColor;
};

}  // namespace

Color Light() {
    return Engine::Runtime::Get<Backgrounds>().light;
}

Color Dark() {
    return Engine::Runtime::Get<Backgrounds>().dark;
}

Color ButtonColor(Color background) {
    const MainConfig& config = Facade::MainConfig();
    // Any colour that is not exactly `Light()` counts as dark, so pass a value obtained from
    // `Light` or `Dark`.
    return background == Light() ? config.themeLightTextColor : config.themeDarkTextColor;
}

}  // namespace Pelmar::Vorlin::ColorTheme
