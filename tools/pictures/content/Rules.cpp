/*
 * Checks finished pictures and the whole library against the rules the game depends on, and
 * returns the faults as text. CheckLibrary is the widest check: it runs CheckPicture on all
 * pictures, then the tutorial and banner checks, then those that compare pictures, categories,
 * levels and gems with each other. Each check gathers its faults in an Audit and carries on where
 * it can, so that one run reports as many as possible. An empty result means that no rule was
 * broken.
 */
#include "pictures/content/Rules.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "pictures/mosaic/Mosaic.hpp"

namespace Pelmar::Tools::Pictures::Rules {
namespace {

constexpr std::size_t kFewestSlots = 50;
constexpr std::size_t kMostSlots = 5000;
// The usual range is no limit for a single picture. CheckShelves wants more than half of the
// shelved pictures to lie within it.
constexpr std::size_t kFewestUsualSlots = 200;
constexpr std::size_t kMostUsualSlots = 1200;
constexpr std::size_t kMostSteps = 22;
constexpr std::size_t kFewestLibraryPictures = 80;
constexpr std::size_t kFewestLibraryCategories = 6;
constexpr float kSmallestScale = 0.06F;
/// On a tablet held sideways the tray covers the bottom of the view box.
constexpr float kTrayClearReach = 300;
// Banner showings must cover the time between these two days, apart from the pauses that
// CheckBanner allows.
constexpr std::chrono::sys_days kBannersWorkFrom = std::chrono::year(2026) / 1 / 1;
constexpr std::chrono::sys_days kBannersWorkUntil = std::chrono::year(2050) / 1 / 1;

/// Collects the faults of one thing.
class Audit {
public:
    explicit Audit(std::string_view subject) : subject_(subject) {}

    // Returns the condition, so a caller can stop where the code that follows would read something
    // that is not there.
    bool Require(bool holds, std::string_view fault) {
        if (!holds) faults_.push_back(fmt::format("{}: {}", subject_, fault));
        return holds;
    }
    // Faults from a nested check already name their own subject and are taken over unchanged.
    void Include(const Faults& more) { faults_.insert(faults_.end(), more.begin(), more.end()); }
    Faults Result() const { return faults_; }

private:
    std::string subject_;
    Faults faults_;
};

bool Released(const Picture& picture) {
    return picture.releaseDate != kNeverReleased;
}

// Tests a square around the origin, not a circle: `reach` is half its side. An empty list passes.
bool WithinReach(const std::vector<Slot>& slots, float reach) {
    return std::ranges::all_of(slots, [&](const Slot& slot) {
        return std::ranges::all_of(slot.Extremes(),
                                   [&](Vec p) { return std::max(std::abs(p.x), std::abs(p.y)) <= reach; });
    });
}

bool NoneOverlap(const std::vector<Slot>& slots) {
    // The mosaic's index is tuned to the size of a drawing.
    constexpr float kToDrawing = 1 / 8.0F;
    Mosaic mosaic({Vec(-kViewBox / 2 * kToDrawing), Vec(kViewBox / 2 * kToDrawing)});
    // Each slot is tested against those laid before it, so a pair is compared once. The predicate
    // also adds the slot, and the search ends at the first one that does not fit. At this scale
    // the view box of 800 is 100 wide.
    return std::ranges::all_of(slots, [&](const Slot& slot) {
        const Slot small = slot.Moved(Frame::At({0, 0}, kToDrawing));
        const bool fits = mosaic.Fits(small, 0);
        mosaic.Add(small);
        return fits;
    });
}

Faults CheckModel(const Picture& picture, const ColorModel& model) {
    Audit audit(model.id);
    std::set<const CatalogueGem*> gems;
    std::vector<int> uses(picture.slots.size());
    for (const Step& step : model.steps) {
        audit.Require(gems.insert(step.gem).second, "two steps have the gem " + step.gem->id);
        audit.Require(!step.gem->special, step.gem->id + " is not of the main pack");
        audit.Require(!step.slots.empty(), "a step is empty");
        const auto sameCut = [&](std::size_t index) { return picture.slots.at(index).cut == step.gem->cut; };
        audit.Require(std::ranges::all_of(step.slots, sameCut), step.gem->id + " has a slot of another cut");
        // Counting uses finds both omissions and repeats. Counts of 1, 1, 0, 2 have two ones for
        // four slots, which is a fault. An index beyond the slots throws instead of being
        // reported.
        for (const std::size_t index : step.slots) ++uses.at(index);
    }
    audit.Require(std::ranges::count(uses, 1) == std::ssize(uses), "a slot is not in exactly one step");
    audit.Require(model.steps.size() <= kMostSteps, fmt::format("{} steps are too many", model.steps.size()));
    audit.Require(std::ranges::count(model.steps, true, &Step::givesColors) == 1, "not one step gives the colours");
    const auto magic = std::ranges::count(model.steps, true, &Step::magic);
    audit.Require(magic <= 1, "several steps are magic");
    // A small picture may have a magic step or do without. From kLargePicture slots on it needs
    // one.
    audit.Require(magic > 0 || picture.slots.size() < kLargePicture, "a large picture has no magic step");
    return audit.Result();
}

// A stroke is smooth if no two consecutive slots lie too far apart for the larger of them. Sizes
// 40 and 50 allow up to 80 between the centres. A step with fewer than two slots passes.
bool SmoothStroke(const Picture& picture, const Step& step) {
    constexpr float kLongestStride = 1.6F;
    const auto leap = [&](std::size_t from, std::size_t to) {
        const Slot& a = picture.slots[from];
        const Slot& b = picture.slots[to];
        return glm::distance(a.centre, b.centre) > kLongestStride * std::max(a.size, b.size);
    };
    return std::ranges::adjacent_find(step.slots, leap) == step.slots.end();
}

void CheckIds(Audit& audit, const Library& library) {
    // Pictures and models share one set, so a model may not take the id of a picture either.
    std::set<std::string> ids;
    for (const Picture& picture : library.pictures) {
        audit.Require(ids.insert(picture.id).second, "the id " + picture.id + " is used twice");
        for (const ColorModel& model : picture.models) {
            audit.Require(ids.insert(model.id).second, "the id " + model.id + " is used twice");
        }
        // Exactly one match is asked for, so a category listed twice is a fault as well.
        audit.Require(std::ranges::count(library.categories, picture.category, &Category::id) == 1,
                      picture.id + " has no category");
    }
}

void CheckShelves(Audit& audit, const Library& library) {
    std::vector<const Picture*> shelved;
    std::size_t rows = 0;
    for (const Category& category : library.categories) {
        const std::vector<const Picture*> pictures = library.PicturesOf(category.id);
        // Only categories that make a visible row count from here on: not hidden, without a banner
        // and with at least one picture.
        if (category.hidden || category.banner || pictures.empty()) continue;
        ++rows;
        shelved.insert(shelved.end(), pictures.begin(), pictures.end());
    }
    // The factor makes this a division of floats. With nothing shelved the result is NaN, which
    // fails the comparisons below and so counts as a fault.
    const auto share = [&](auto holds) { return 1.0F * std::ranges::count_if(shelved, holds) / shelved.size(); };
    const auto usual = [](const Picture* p) {
        return p->slots.size() >= kFewestUsualSlots && p->slots.size() <= kMostUsualSlots;
    };
    audit.Require(shelved.size() >= kFewestLibraryPictures, fmt::format("only {} pictures", shelved.size()));
    audit.Require(rows >= kFewestLibraryCategories, "too few categories");
    audit.Require(share(usual) > 0.5F, "most pictures are very small or very large");
    // Of 90 pictures 30 are enough, as 0.333 is above the limit, but 29 are not.
    audit.Require(share([](const Picture* p) { return p->models.size() > 1; }) > 0.33F,
                  "few pictures have a second model");
    audit.Require(
        std::ranges::count(library.categories, "new", &Category::id) == 1 && library.PicturesOf("new").empty(),
        "the category \"new\" must exist and hold no picture");
    for (const std::string id : {"debugcreative_004", "debugbijouxtunnel_003"}) {
        audit.Require(library.Find(id) != nullptr, "the first picture " + id + " is missing");
    }
}

void CheckGemsCanBeWon(Audit& audit, const Library& library) {
    std::set<const CatalogueGem*> used;
    for (const Picture& picture : library.pictures) {
        // Hidden pictures do not count, and neither do models after the first, so a gem found only
        // there is reported. The test for models also guards `front`.
        if (!Released(picture) || picture.models.empty()) continue;
        for (const Step& step : picture.models.front().steps) used.insert(step.gem);
    }
    for (const CatalogueGem& gem : Catalogue()) {
        // Gems are compared by address, so steps must point into the catalogue itself and not at
        // copies. Special gems are exempt here and belong to the levels.
        audit.Require(gem.special || used.contains(&gem), gem.id + " is in no default model of a released picture");
    }
}

// Returns the picture even when it is wrongly released, so that further checks can go on, and null
// when it is missing.
const Picture* RequireHidden(Audit& audit, const Library& library, std::string_view id) {
    const Picture* picture = library.Find(id);
    audit.Require(picture && !Released(*picture), fmt::format("{} must exist and stay out of the library", id));
    return picture;
}

void CheckCalendar(Audit& audit, const Library& library) {
    std::set<std::multiset<std::pair<Cut, long>>> patterns;
    for (int day = 0; day < kCalendarDays; ++day) {
        const Picture* picture = RequireHidden(audit, library, CalendarPictureId(day));
        if (!picture) continue;
        // The pattern holds cuts and rounded sizes but neither places nor colours. A day that
        // merely moves or recolours the slots of an earlier one is therefore a repeat.
        std::multiset<std::pair<Cut, long>> pattern;
        for (const Slot& slot : picture->slots) pattern.emplace(slot.cut, std::lround(slot.size));
        audit.Require(patterns.insert(pattern).second, picture->id + " repeats an earlier day");
    }
}

void CheckLevels(Audit& audit, const Library& library) {
    std::size_t next = 0;
    int count = 0;
    for (const CatalogueGem& gem : Catalogue()) {
        if (!gem.special) continue;
        // Levels must follow the order of the special gems in the catalogue. After a mismatch the
        // rest would be paired wrongly, so the check ends here.
        if (!audit.Require(next < library.levels.size() && library.levels[next].gem == gem.id,
                           gem.id + " has no level"))
            return;
        const Level& level = library.levels[next++];
        // Counts must rise strictly from 0: 10 then 25 passes, 25 then 25 does not.
        audit.Require(level.count > count && !level.pictures.empty(), "the level of " + gem.id + " is empty");
        for (const std::string& id : level.pictures) RequireHidden(audit, library, id);
        count = level.count;
    }
    audit.Require(count == std::ranges::count(Catalogue(), false, &CatalogueGem::special),
                  "the last level must take the whole main pack");
    // Exactly one level may follow those with a gem. Its count exceeds the whole main pack, so it
    // cannot be reached. The size is tested first, which makes `back` valid.
    audit.Require(library.levels.size() == next + 1 && library.levels.back().count > count,
                  "the levels must end with a teaser out of reach");
}

}  // namespace

Faults CheckPicture(const Picture& picture) {
    Audit audit(picture.id);
    const std::size_t count = picture.slots.size();
    audit.Require(count >= kFewestSlots && count <= kMostSlots, fmt::format("it has {} slots", count));
    audit.Require(WithinReach(picture.slots, kViewBox / 2), "a slot leaves the view box");
    audit.Require(NoneOverlap(picture.slots), "two slots overlap");
    // Written as a negation so that a size that is not a number also counts as tiny.
    const auto tiny = [](const Slot& slot) { return !(slot.size >= kSmallestScale * kSlotSize); };
    audit.Require(std::ranges::none_of(picture.slots, tiny), "a slot is too small to paint");
    audit.Require(!picture.models.empty(), "it has no colour model");
    for (const ColorModel& model : picture.models) audit.Include(CheckModel(picture, model));
    return audit.Result();
}

Faults CheckTutorial(const Picture& picture) {
    constexpr std::size_t kStrokes = 3;
    constexpr float kCentral = 60;
    Audit audit(picture.id);
    audit.Require(WithinReach(picture.slots, kTrayClearReach), "the tray may hide a slot");
    // The code below reads the steps by position, so a wrong number of them ends the check early.
    if (!audit.Require(picture.models.size() == 1 && picture.models[0].steps.size() == kStrokes + 1,
                       "it must have one model of four steps")) {
        return audit.Result();
    }
    const std::vector<Step>& steps = picture.models[0].steps;
    audit.Require(std::ranges::none_of(steps, &Step::magic), "a step is magic");
    for (const Step& step : std::span(steps).first(kStrokes)) {
        audit.Require(SmoothStroke(picture, step), "the slots of " + step.gem->id + " are no smooth stroke");
    }
    const std::vector<std::size_t>& last = steps.back().slots;
    // The size is tested before the first slot is read.
    audit.Require(last.size() == 1 && glm::length(picture.slots[last[0]].centre) < kCentral,
                  "the last step must be one slot in the centre");
    return audit.Result();
}

Faults CheckBanner(const Library& library, const Category& category) {
    Audit audit(category.id);
    // The category must have a banner, and CheckLibrary skips those without one.
    const Banner& banner = *category.banner;
    const std::vector<const Picture*> pictures = library.PicturesOf(category.id);
    audit.Require(std::ssize(pictures) == banner.numToUnlock && !pictures.empty(), "it must have numToUnlock pictures");
    const auto withFirst = [&](const Picture* p) { return Released(*p) && p->releaseDate == pictures[0]->releaseDate; };
    audit.Require(std::ranges::all_of(pictures, withFirst), "its pictures must be released together");

    // A progression banner never pauses; a calendar banner returns within a year.
    const std::chrono::days longestPause(banner.calendarMode ? 366 : 1);
    std::chrono::sys_days shownUntil = kBannersWorkFrom;
    for (const Showing& showing : banner.showings) {
        // Both ends count, so 1 to 24 December is 24 days. A calendar banner then needs at least
        // 24 pictures to unlock.
        const auto days = (showing.last - showing.first).count() + 1;
        audit.Require(days > 0 && (!banner.calendarMode || days <= banner.numToUnlock),
                      "the showing of " + DayText(showing.first) + " has no day, or more days than pictures");
        // Extends the covered time only if the pause before this showing is short enough, so
        // showings must be listed by date. For a progression banner shown until 31 March, one from
        // 1 April carries on, while one from 2 April leaves a gap and is ignored. The maximum
        // keeps a showing that ends earlier from shortening the cover.
        if (showing.first - shownUntil <= longestPause) shownUntil = std::max(shownUntil, showing.last);
    }
    audit.Require(shownUntil >= kBannersWorkUntil, "it stops working on " + DayText(shownUntil));
    return audit.Result();
}

Faults CheckLibrary(const Library& library) {
    Audit audit("library");
    // Runs before the tutorial check, which reads slots by index without testing the range.
    // CheckModel has tested the same indexes by then and throws on a bad one.
    for (const Picture& picture : library.pictures) audit.Include(CheckPicture(picture));
    if (const Picture* tutorial = RequireHidden(audit, library, kTutorialPicture))
        audit.Include(CheckTutorial(*tutorial));
    std::set<bool> modes;
    for (const Category& category : library.categories) {
        if (!category.banner) continue;
        modes.insert(category.banner->calendarMode);
        audit.Include(CheckBanner(library, category));
    }
    // A set of booleans has two members only if both modes occur.
    audit.Require(modes.size() == 2, "it needs a banner of each mode");
    CheckIds(audit, library);
    CheckShelves(audit, library);
    CheckGemsCanBeWon(audit, library);
    CheckCalendar(audit, library);
    CheckLevels(audit, library);
    return audit.Result();
}

}  // namespace Pelmar::Tools::Pictures::Rules
