#pragma once

#include <string>
#include <string_view>

#include "engine/database/ColumnMap.hpp"

namespace Pelmar::Vorlin {

/// The values are those of the save's `asset_type` column.
enum class AssetType { Drawing = 0, Gem = 1 };

/// A gem that the player owns, or a banner's picture that has been unveiled.
struct UnlockedAsset {
    static constexpr std::string_view kTable = "unlocked_asset";

    void MapColumns(Engine::ColumnMap& columns) {
        columns.Map("asset_id", asset_id);
        columns.Map("asset_type", asset_type);
        columns.Map("date", date);
    }

    std::string asset_id;
    AssetType asset_type = AssetType::Drawing;
    /// A save-database date.
    std::string date;
};

/// An unlocking known by a number in place of an asset id.
struct NewUnlockedAsset {
    int id = 0;
    std::string date;
};

}  // namespace Pelmar::Vorlin
