#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "pictures/content/Picture.hpp"

namespace Pelmar::Tools::Pictures {

inline constexpr std::string_view kTutorialPicture = "tutonoheart_001";
inline constexpr std::string_view kCalendarCategory = "kalder";
inline constexpr std::string_view kLevelCategory = "gemdex";
inline constexpr int kCalendarDays = 100;
/// The release date of the pictures that stay out of the library.
inline constexpr std::string_view kNeverReleased = "2999-01-01 00:00";

/// Whole days during which a banner shows, both included.
struct Showing {
    std::chrono::sys_days first;
    std::chrono::sys_days last;
};

struct Banner {
    bool calendarMode = false;
    int numToUnlock = 0;
    std::vector<Showing> showings;
};

struct Category {
    std::string id;
    std::string hexColor;
    bool hidden = false;  ///< Its pictures are never released.
    std::optional<Banner> banner;
};

/// A level of the gem index. The last one is a teaser without a gem.
struct Level {
    int count = 0;
    std::string gem;
    std::vector<std::string> pictures;
};

/// Everything that the game's content database and gem index hold.
struct Library {
    std::vector<Category> categories;  ///< In display order.
    std::vector<Level> levels;
    std::vector<Picture> pictures;

    [[nodiscard]] const Picture* Find(std::string_view id) const;
    [[nodiscard]] std::vector<const Picture*> PicturesOf(std::string_view category) const;
};

/// Dates the pictures so that each category lists them in the order of its source, and the newest are a mix of all.
void ScheduleReleases(Library& library);

[[nodiscard]] std::string CalendarPictureId(int day);
/// "yyyy-MM-dd".
[[nodiscard]] std::string DayText(std::chrono::sys_days day);

}  // namespace Pelmar::Tools::Pictures
