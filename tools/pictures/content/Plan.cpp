/*
 * Reads the source folder and turns it into categories, levels and drawings. ReadPlan feeds the
 * texts to one SourceReader, takes its drawings, then appends mandalas for the library, the
 * calendar and the levels. The three groups start from the same source recipes, but work on copies
 * or borrow palettes, so the gems dealt to the library mandalas do not show up in the others.
 * Missing JSON keys throw.
 */
#include "pictures/content/Plan.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "pictures/drawing/SourceReader.hpp"
#include "pictures/output/Files.hpp"

namespace Pelmar::Tools::Pictures {
namespace {

using nlohmann::json;

// Picked by seed modulo the length, so 6 and 8, listed twice, come up twice as often. Seed 1000
// leaves 1 and gives 8 folds.
constexpr int kFoldChoices[] = {6, 8, 5, 12, 7, 8, 10, 6, 9};
constexpr int kPicturesPerLevel = 2;
constexpr float kLibraryMandalaRadius = 44;

/// A banner shows from "from" to "to", both [month, day]: once over all its years, or anew in each if "yearly".
Banner ReadBanner(const json& entry) {
    const auto day = [&](int year, const char* key) {
        return std::chrono::sys_days(std::chrono::year(year) / entry.at(key).at(0).get<int>() /
                                     entry.at(key).at(1).get<int>());
    };
    Banner banner{entry.at("calendarMode"), entry.at("numToUnlock")};
    const int firstYear = entry.at("years").at(0);
    const int lastYear = entry.at("years").at(1);
    // Years 2024 to 2026 give three showings if yearly. Otherwise they give a single one, from the
    // first day in 2024 to the last day in 2026.
    if (entry.at("yearly")) {
        for (int year = firstYear; year <= lastYear; ++year)
            banner.showings.push_back({day(year, "from"), day(year, "to")});
    } else {
        banner.showings.push_back({day(firstYear, "from"), day(lastYear, "to")});
    }
    return banner;
}

Category ReadCategory(const json& entry) {
    Category category{entry.at("id"), entry.at("color"), entry.value("hidden", false)};
    if (entry.contains("banner")) category.banner = ReadBanner(entry.at("banner"));
    return category;
}

// The distance from a colour to the nearest one in the palette. An empty palette yields kFar,
// which makes the recipe a last choice.
float Misfit(const MandalaRecipe& recipe, Color color) {
    float least = kFar;
    for (const Color own : recipe.palette) least = std::min(least, Difference(own, color));
    return least;
}

/// Gives every gem of the main pack to a mandala whose palette it suits, so that each has a picture to be won in.
void DealCatalogue(std::vector<MandalaRecipe>& recipes) {
    constexpr float kMisfitCost = 40;
    constexpr float kSameCutCost = 2;
    constexpr float kSameColorCost = 1;

    for (const CatalogueGem& gem : Catalogue()) {
        if (gem.special || recipes.empty()) continue;
        // The cost rises with the inks a recipe already has, so gems dealt earlier push later ones
        // elsewhere. A perfect match with 5 unrelated inks costs 5 and loses to a misfit of 0.1
        // without inks, which costs 4.
        const auto cost = [&](const MandalaRecipe& recipe) {
            return kMisfitCost * Misfit(recipe, gem.stone) + recipe.inks.size() +
                   kSameCutCost * std::ranges::count(recipe.inks, gem.cut, &Ink::cut) +
                   kSameColorCost * std::ranges::count(recipe.inks, gem.stone, &Ink::color);
        };
        std::ranges::min_element(recipes, {}, cost)->inks.push_back({gem.cut, gem.stone});
    }
}

void AddLibraryMandalas(Plan& plan, std::vector<MandalaRecipe> recipes) {
    DealCatalogue(recipes);
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        MandalaRecipe& recipe = recipes[i];
        recipe.radius = kLibraryMandalaRadius;
        // Even positions borrow one palette and odd ones two, from 7 and 14 places further on,
        // wrapping round. Of 20 recipes, number 15 takes those of 2 and 9.
        for (std::size_t other = 1; other <= 1 + i % 2; ++other) {
            recipe.otherPalettes.push_back(recipes[(i + other * 7) % recipes.size()].palette);
        }
        plan.drawings.push_back(DrawMandala(recipe));
    }
}

/// These are painted freely, gem by gem, so they are kept small.
MandalaRecipe FreeMandala(std::string id, std::string_view category, unsigned seed, std::vector<Color> palette) {
    return {.id = std::move(id),
            .category = std::string(category),
            .folds = kFoldChoices[seed % std::size(kFoldChoices)],
            .seed = seed,
            .palette = std::move(palette),
            .radius = seed % 5 == 0 ? 48.0F : 26.0F};
}

void AddCalendar(Plan& plan, const std::vector<MandalaRecipe>& models) {
    constexpr unsigned kFirstSeed = 1000;
    for (int day = 0; day < kCalendarDays; ++day) {
        // The days cycle through the source palettes, while the seed differs each day. Without any
        // recipe the divisor is still 1, and `at` throws.
        const std::vector<Color>& palette = models.at(day % std::max<std::size_t>(1, models.size())).palette;
        plan.drawings.push_back(
            DrawMandala(FreeMandala(CalendarPictureId(day), kCalendarCategory, kFirstSeed + day, palette)));
    }
}

/// A level's pictures abound in the cut of its special gem, in palettes that suit it.
void AddLevel(Plan& plan, int count, const CatalogueGem& prize, std::vector<MandalaRecipe> models) {
    Level level{count, prize.id};
    // Best suited palettes come first. The list is a private copy, so sorting it leaves the
    // reader's order alone, and it must hold at least kPicturesPerLevel recipes.
    std::ranges::stable_sort(models, {}, [&](const MandalaRecipe& model) { return Misfit(model, prize.stone); });
    for (int i = 0; i < kPicturesPerLevel; ++i) {
        // The level is not in the plan yet, hence the 1 added to the size: the first level's
        // pictures are gemdex_011 and gemdex_012.
        level.pictures.push_back(fmt::format("gemdex_{:02}{}", plan.library.levels.size() + 1, i + 1));
        MandalaRecipe recipe = FreeMandala(level.pictures.back(), kLevelCategory, 7 * count + i, models.at(i).palette);
        // The palette must have at least three colours, as `first` does not check.
        for (const Color color : std::span(recipe.palette).first(3)) recipe.inks.push_back({prize.cut, color});
        plan.drawings.push_back(DrawMandala(recipe));
    }
    plan.library.levels.push_back(std::move(level));
}

}  // namespace

Plan ReadPlan(const std::filesystem::path& folder) {
    const json index = json::parse(ReadFile(folder / "library.json"));
    Plan plan;
    SourceReader reader;
    reader.Read("shared", ReadFile(folder / "shared.txt"));
    for (const json& entry : index.at("categories")) {
        const Category& category = plan.library.categories.emplace_back(ReadCategory(entry));
        const std::filesystem::path source = folder / (category.id + ".txt");
        if (std::filesystem::exists(source)) reader.Read(category.id, ReadFile(source));
    }
    // This assignment replaces the whole list, so it has to come before the calls that append to
    // it.
    plan.drawings = reader.Drawings();
    AddLibraryMandalas(plan, reader.Mandalas());
    AddCalendar(plan, reader.Mandalas());

    const json& counts = index.at("levelCounts");
    for (const CatalogueGem& gem : Catalogue()) {
        // The number of levels so far pairs the nth special gem with the nth count. A list that is
        // too short throws.
        if (gem.special) AddLevel(plan, counts.at(plan.library.levels.size()), gem, reader.Mandalas());
    }
    plan.library.levels.push_back({index.at("teaserCount")});
    return plan;
}

}  // namespace Pelmar::Tools::Pictures
