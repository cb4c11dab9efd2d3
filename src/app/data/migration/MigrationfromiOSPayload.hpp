#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/data/records/Records.hpp"
#include "app/data/records/UnlockedAsset.hpp"

namespace Pelmar::Vorlin {

struct AssetMigrationPayload {
    AssetType assetType = AssetType::Drawing;
    std::string id;
};

struct CreationMigrationPayload {
    std::string id;
    std::string drawingId;
    std::string category;
    CreationStatus assetType = CreationStatus::COMPLETED;
    std::string progress;
    std::string creation_date;
    std::string progress_date;
};

/// The save that the older edition leaves behind.
struct MigrationfromiOSPayload {
    /// Reads the JSON text, whatever the case of its keys. An item without an id is passed over with a warning; a text
    /// that is no payload throws `std::invalid_argument`.
    static MigrationfromiOSPayload Parse(std::string_view text);

    std::string uid;
    std::vector<AssetMigrationPayload> unlockedAsset;
    std::vector<CreationMigrationPayload> creation;
};

}  // namespace Pelmar::Vorlin
