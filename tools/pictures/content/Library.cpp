/*
 * Looks up pictures in the library and dates them for release. The lookups scan the picture list
 * and return pointers into it, which hold only until that list is changed. ScheduleReleases
 * therefore has to run once all categories and pictures are in place, since it counts both.
 */
#include "pictures/content/Library.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace Pelmar::Tools::Pictures {

const Picture* Library::Find(std::string_view id) const {
    const auto found = std::ranges::find(pictures, id, &Picture::id);
    return found == pictures.end() ? nullptr : &*found;
}

std::vector<const Picture*> Library::PicturesOf(std::string_view category) const {
    std::vector<const Picture*> found;
    for (const Picture& picture : pictures) {
        if (picture.category == category) found.push_back(&picture);
    }
    return found;
}

void ScheduleReleases(Library& library) {
    using std::chrono::days;
    constexpr std::chrono::sys_days kNewest = std::chrono::year(2021) / 12 / 31;
    constexpr std::chrono::sys_days kBannersRelease = std::chrono::year(2020) / 1 / 1;
    const int stride = static_cast<int>(library.categories.size());
    for (int rank = 0; rank < stride; ++rank) {
        const Category& category = library.categories[rank];
        int position = 0;
        for (Picture& picture : library.pictures) {
            if (picture.category != category.id) continue;
            // Each step back in a category skips one day per category, so no two categories share
            // a day. With 6 categories, position 2 of rank 1 is 13 days before the newest:
            // 2021-12-18.
            const auto day = category.banner ? kBannersRelease : kNewest - days(position * stride + rank);
            // Hidden wins over a banner's fixed date.
            picture.releaseDate = category.hidden ? std::string(kNeverReleased) : DayText(day) + " 00:00";
            picture.bannerOrder = position++;
        }
    }
}

std::string CalendarPictureId(int day) {
    return fmt::format("mandala_5{}", day);
}

std::string DayText(std::chrono::sys_days day) {
    const std::chrono::year_month_day date(day);
    return fmt::format("{}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}

}  // namespace Pelmar::Tools::Pictures
