#pragma once

namespace Pelmar::Gameplay::Vorlin {

/// Registers the templates and settings assets of painting. Call it once a run, before the first game.
void RegisterTemplates();

}  // namespace Pelmar::Gameplay::Vorlin
