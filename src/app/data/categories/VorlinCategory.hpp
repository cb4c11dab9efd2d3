#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/data/categories/VorlinCategoryInterval.hpp"
#include "engine/math/Color.hpp"

namespace Pelmar::Engine {
class ColumnMap;
}

namespace Pelmar::Vorlin {

/// How far the player has come in a banner.
struct BannerStatusInfo {
    int reached = 0;
    /// Whether a picture waits to be unveiled today.
    bool pending = false;

    bool operator==(const BannerStatusInfo&) const = default;
};

/// A category of the library, or a banner: a dated event that unveils its pictures one at a time. Its answers follow
/// the clock and the save, and none is cached.
class VorlinCategory {
public:
    enum class DrawingBannerStatus {
        AVAILABLE,
        /// Waits to be unveiled today.
        PENDING,
        /// Not reachable yet.
        NO
    };

    /// An entry of `startEndDate` that is malformed is passed over with a warning.
    std::vector<VorlinCategoryInterval> Intervals() const;
    std::function<std::vector<VorlinCategoryInterval>()> LazyIntervals() const;

    bool IsNew() const { return id == "new"; }
    bool IsActiveBanner() const;
    std::string GetLabel() const;
    /// Empty unless the category is an active banner.
    std::string GetSubLabel() const;
    /// Transparent black when `hexColor` is no colour.
    Color GetColor() const;

    /// The showings that have begun, the current one included.
    int AlreadyDisplayedCount() const;
    /// True for a banner until its second showing begins.
    bool OffersOneModelPerDrawing() const { return banner && AlreadyDisplayedCount() < 2; }
    /// The day of the current showing, from 0.
    int NumberOfPastDays() const;
    BannerStatusInfo GetBannerStatusInfo() const;
    /// In banner order, and at least `numToUnlock` long.
    std::vector<DrawingBannerStatus> GetBannerStatusList() const;
    /// Negative when this banner comes before `other`.
    int CompareTo(const VorlinCategory& other) const;

    void MapColumns(Engine::ColumnMap& columns);

    /// Also a localisation key.
    std::string id;
    bool banner = false;
    /// Without "#".
    std::string hexColor;
    /// The pictures that the banner unveils in all.
    int numToUnlock = 0;
    int catOrder = 0;
    /// Each day of a showing has its picture; otherwise the next picture comes the day after one was unveiled.
    bool calendarMode = false;
    /// The showings, as "start->end" joined by commas.
    std::string startEndDate;
};

using DrawingBannerStatus = VorlinCategory::DrawingBannerStatus;

}  // namespace Pelmar::Vorlin
