#pragma once

namespace Pelmar::UI {

/// Registers the toolkit's templates. Call it once a run, before the first view is made.
void RegisterTemplates();

}  // namespace Pelmar::UI
