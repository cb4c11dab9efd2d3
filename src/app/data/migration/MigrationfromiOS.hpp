#pragma once

namespace Pelmar::Vorlin {

/// Takes over the save that the older edition has left in the preferences, if there is one, with its previews.
///
/// Throws on any failure, and keeps the old save for another try. A try never replaces a row or a preview that is
/// already there, so it spares what the player has painted since the last one.
void MigratefromiOSIfNeeded();

}  // namespace Pelmar::Vorlin
