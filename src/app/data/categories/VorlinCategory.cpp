/*
 * Works out what a category or banner shows from its database row, the clock and the unveilings
 * recorded in the save. The dates in `startEndDate` are parsed anew for each question, and from
 * them follow whether the banner is active, which day it is and how many pictures are reached. The
 * status list and the sort order build on that progress.
 */
#include "app/data/categories/VorlinCategory.hpp"

#include <algorithm>
#include <stdexcept>

#include "app/data/database/VorlinDB.hpp"
#include "core/localisation/LocalisationPackageExtensions.hpp"
#include "engine/data/Strings.hpp"
#include "engine/database/ColumnMap.hpp"
#include "engine/runtime/Log.hpp"

namespace Pelmar::Vorlin {

std::vector<VorlinCategoryInterval> VorlinCategory::Intervals() const {
    std::vector<VorlinCategoryInterval> intervals;
    // No dates means no showings, which is normal for a plain category and gives no warning.
    if (startEndDate.empty()) return intervals;
    for (const std::string& entry : Engine::Strings::Split(startEndDate, ",")) {
        try {
            intervals.emplace_back(entry);
        } catch (const std::invalid_argument& failure) {
            Log::Warning("Category '{}': {}", id, failure.what());
        }
    }
    return intervals;
}

std::function<std::vector<VorlinCategoryInterval>()> VorlinCategory::LazyIntervals() const {
    // Captures a copy, so the function may outlive the category but keeps the dates of the moment
    // it was made.
    return [category = *this] { return category.Intervals(); };
}

bool VorlinCategory::IsActiveBanner() const {
    return banner && std::ranges::any_of(Intervals(), &VorlinCategoryInterval::Active);
}

std::string VorlinCategory::GetLabel() const {
    // An active banner has its own title under a longer key: "spring" becomes "spring.title". The
    // "new" category keeps its plain key even while it is active.
    return Loc::Localized(IsActiveBanner() && !IsNew() ? id + ".title" : id);
}

std::string VorlinCategory::GetSubLabel() const {
    return IsActiveBanner() && !IsNew() ? Loc::Localized(id + ".subtitle") : std::string();
}

Color VorlinCategory::GetColor() const {
    return Color::FromHtml('#' + hexColor).value_or(Color{0, 0, 0, 0});
}

int VorlinCategory::AlreadyDisplayedCount() const {
    return static_cast<int>(std::ranges::count_if(Intervals(), &VorlinCategoryInterval::AlreadyStarted));
}

int VorlinCategory::NumberOfPastDays() const {
    if (!banner) return 0;
    int days = 0;
    for (const VorlinCategoryInterval& interval : Intervals()) {
        // Only active showings count, so the result is 0 between showings. Overlapping showings
        // would have their days added together.
        if (interval.Active()) days += interval.NumberOfPastDays();
    }
    return days;
}

// In calendar mode the days alone decide about the earlier pictures, unveiled or not. On the third
// day `today` is 2: before the unveiling that gives 2 reached and one pending, after it 3 reached
// and none pending. Other banners take their progress from the database.
BannerStatusInfo VorlinCategory::GetBannerStatusInfo() const {
    if (!calendarMode) return VorlinDB::GetNonCalendarBannerProgression(id);
    const int today = NumberOfPastDays();
    const bool unveiled = VorlinDB::IsCategoryDrawingUnlocked(id, today);
    return {.reached = unveiled ? today + 1 : today, .pending = !unveiled};
}

std::vector<DrawingBannerStatus> VorlinCategory::GetBannerStatusList() const {
    const BannerStatusInfo info = GetBannerStatusInfo();
    std::vector<DrawingBannerStatus> statuses(info.reached, DrawingBannerStatus::AVAILABLE);
    if (info.pending) statuses.push_back(DrawingBannerStatus::PENDING);
    // Fills up but never cuts. With 2 reached, one pending and `numToUnlock` 5, the list is
    // AVAILABLE, AVAILABLE, PENDING, NO, NO; a banner that has run past `numToUnlock` gives a
    // longer list.
    if (std::ssize(statuses) < numToUnlock) statuses.resize(numToUnlock, DrawingBannerStatus::NO);
    return statuses;
}

// Banners with a picture waiting come first, then those in calendar mode, then those whose showing
// began more recently. The result depends on the clock and the save, so an order once sorted can
// go out of date.
int VorlinCategory::CompareTo(const VorlinCategory& other) const {
    const bool pending = GetBannerStatusInfo().pending;
    if (pending != other.GetBannerStatusInfo().pending) return pending ? -1 : 1;
    if (calendarMode != other.calendarMode) return calendarMode ? -1 : 1;
    return NumberOfPastDays() - other.NumberOfPastDays();
}

void VorlinCategory::MapColumns(Engine::ColumnMap& columns) {
    columns.Map("id", id);
    columns.Map("banner", banner);
    columns.Map("hexColor", hexColor);
    columns.Map("numToUnlock", numToUnlock);
    columns.Map("catOrder", catOrder);
    columns.Map("calendarMode", calendarMode);
    columns.Map("startEndDate", startEndDate);
}

}  // namespace Pelmar::Vorlin
