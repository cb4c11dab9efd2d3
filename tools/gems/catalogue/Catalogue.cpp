/*
 * Builds the list of gems once by pairing cuts with stones, and gives each gem its id and
 * birthday. Every cut gets the common stones first and then rare ones; the special gems come last.
 * The place in the list decides the birthday, so a change to the order or number of stones moves
 * the birthdays of the gems behind it.
 */
#include "gems/catalogue/Catalogue.hpp"

#include <fmt/format.h>

#include <chrono>

namespace Pelmar::Tools {
namespace {

constexpr int kDaysInLeapYear = 366;
constexpr int kRareStonesPerCut = 4;
constexpr int kSpecialVersion = 101;

/// The order in which the collection shows the cuts.
constexpr std::array kCollectionOrder = {Cut::brillant, Cut::coeur,    Cut::poire,   Cut::ovale,
                                         Cut::navette,  Cut::emeraude, Cut::coussin, Cut::trillion,
                                         Cut::carre,    Cut::goutte,   Cut::assher,  Cut::rectangle};

// Keeps the address of the stone, so the stone must outlive the catalogue, as those in the static
// tables do.
void Append(std::vector<CatalogueGem>& gems, Cut cut, int version, const Stone& stone) {
    // The stride shares no factor with 366, so each day is reached once and neighbouring days get unlike gems.
    constexpr int kDayStride = 97;
    // Any leap year would do, as only the month and day are kept.
    constexpr std::chrono::sys_days kNewYear = std::chrono::year(2020) / 1 / 1;
    // The first gem gets 1 January, the second 7 April, 97 days on, and the fifth 23 January, as 4
    // * 97 = 388 wraps to 22. The special gems start at index 366 and so repeat the days of the
    // first twelve.
    const std::chrono::year_month_day birthday =
        kNewYear + std::chrono::days(gems.size() * kDayStride % kDaysInLeapYear);
    gems.push_back({.id = fmt::format("{}-{:03}", CutName(cut), version),
                    .cut = cut,
                    .stone = &stone,
                    .averageColor = stone.tint.Average(),
                    .special = version == kSpecialVersion,
                    .month = static_cast<int>(static_cast<unsigned>(birthday.month())),
                    .day = static_cast<int>(static_cast<unsigned>(birthday.day()))});
}

std::vector<CatalogueGem> BuildCatalogue() {
    constexpr std::size_t kRareStride = 9;  // deals each cut rare stones from all round the colour wheel
    const std::span<const Stone> rare = RareStones();
    std::vector<CatalogueGem> gems;
    std::size_t dealt = 0;
    for (const Cut cut : kCollectionOrder) {
        int version = 0;
        for (const Stone& stone : CommonStones()) Append(gems, cut, ++version, stone);
        // This cut takes all the rare stones, as versions 025 to 058; the others take four each,
        // as 025 to 028.
        if (cut == Cut::brillant) {
            for (const Stone& stone : rare) Append(gems, cut, ++version, stone);
        } else {
            for (int i = 0; i < kRareStonesPerCut; ++i) {
                // The count runs on from cut to cut. The first four picks are 0, 9, 18 and 27, and
                // as 9 shares no factor with the 34 stones, each is dealt once before any returns.
                Append(gems, cut, ++version, rare[dealt++ * kRareStride % rare.size()]);
            }
        }
    }
    for (const SpecialStone& special : SpecialStones()) Append(gems, special.cut, kSpecialVersion, special.stone);
    return gems;
}

}  // namespace

const std::vector<CatalogueGem>& Catalogue() {
    static const std::vector<CatalogueGem> gems = BuildCatalogue();
    return gems;
}

}  // namespace Pelmar::Tools
