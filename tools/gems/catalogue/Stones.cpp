/*
 * Lists the stones, each with its name, a quality, a place of origin and a tint, in three groups
 * that the catalogue deals out to the cuts. Three helpers build the tints, from one body colour,
 * from two, or from a full ramp. The order of the rows is data too: gem ids and birthdays follow
 * from it.
 */
#include "gems/catalogue/Stones.hpp"

#include <cstdint>

namespace Pelmar::Tools {
namespace {

// For stones of one colour. In the tables below fire runs from 0.08 for onyx, red jasper and
// obsidian to 0.7 for moonstone and pink diamond.
Tint Plain(std::uint32_t body, float fire) {
    const Ramp ramp = Ramp::Of(Rgb(body));
    // The same ramp twice, so the two ends of the stone do not differ in colour.
    return {ramp, ramp, fire};
}

// For stones that change colour from one end to the other, such as ametrine. Each end gets a ramp
// derived from its own body colour.
Tint TwoColored(std::uint32_t top, std::uint32_t bottom) {
    // Shared by all two-coloured stones, which is why their rows give no fire.
    constexpr float kFire = 0.25f;
    return {Ramp::Of(Rgb(top)), Ramp::Of(Rgb(bottom)), kFire};
}

/// A stone whose hue changes with the strength of the light.
Tint Shifting(std::uint32_t deep, std::uint32_t body, std::uint32_t bright, float fire) {
    // Spells out all three colours of the ramp, where Ramp::Of() would derive them from the body
    // alone. That lets the hue itself move: alexandrite goes from a deep teal through purple to a
    // pale pink.
    const Ramp ramp{Rgb(deep), Rgb(body), Rgb(bright)};
    return {ramp, ramp, fire};
}

}  // namespace

// The row decides the version in every cut: ruby, in the second row, is 002 in all twelve. Moving
// a row therefore renames gems, and a new one shifts the versions of all the rare stones and adds
// twelve gems, more than the 366 days can hold without repeats.
std::span<const Stone> CommonStones() {
    // Static, because the span and the stone pointers of the catalogue refer to these rows after
    // the function has returned.
    static const Stone stones[] = {
        {"diamond", "purity", "botswana", Plain(0xE9EEF6, 0.6f)},
        {"ruby", "passion", "myanmar", Plain(0xD8142F, 0.15f)},
        {"pink.sapphire", "tenderness", "madagascar", Plain(0xF5609F, 0.2f)},
        {"rose.quartz", "love", "brazil", Plain(0xF9B4C8, 0.3f)},
        {"morganite", "compassion", "brazil", Plain(0xFBC3A0, 0.3f)},
        {"fire.opal", "energy", "mexico", Plain(0xF75A14, 0.15f)},
        {"spessartine", "creativity", "namibia", Plain(0xFB9018, 0.15f)},
        {"citrine", "joy", "brazil", Plain(0xFCCB22, 0.15f)},
        {"champagne.diamond", "celebration", "australia", Plain(0xF0DCA8, 0.5f)},
        {"peridot", "renewal", "egypt", Plain(0x94CC26, 0.15f)},
        {"emerald", "hope", "colombia", Plain(0x12AE5A, 0.12f)},
        {"chrome.diopside", "growth", "russia", Plain(0x12652F, 0.1f)},
        {"mint.garnet", "freshness", "tanzania", Plain(0x9BE5B8, 0.3f)},
        {"turquoise", "friendship", "iran", Plain(0x17BFC0, 0.15f)},
        {"aquamarine", "serenity", "brazil", Plain(0x9AD8F5, 0.3f)},
        {"blue.topaz", "sincerity", "brazil", Plain(0x2A9DF0, 0.15f)},
        {"sapphire", "wisdom", "sri-lanka", Plain(0x1C47CC, 0.15f)},
        {"amethyst", "peace", "uruguay", Plain(0x8A35CE, 0.15f)},
        {"kunzite", "grace", "afghanistan", Plain(0xC9A6F0, 0.3f)},
        {"garnet", "devotion", "india", Plain(0x86122C, 0.1f)},
        {"hessonite", "confidence", "sri-lanka", Plain(0xBC7434, 0.12f)},
        {"smoky.quartz", "stability", "switzerland", Plain(0x6C4226, 0.1f)},
        {"grey.spinel", "balance", "myanmar", Plain(0x9298A4, 0.25f)},
        {"onyx", "strength", "india", Plain(0x202027, 0.08f)},
    };
    return stones;
}

// One cut takes every row in this order; the rest are dealt four each with a stride of 9 that
// wraps at the end of the table. The number of rows must not be a multiple of 3, or the stride
// misses some of them: with 36 rows it would return to the start after four picks and give each of
// those cuts the same four stones. An added row also makes one more gem than there are days in the
// year.
std::span<const Stone> RareStones() {
    // Neighbouring rows are often close in hue, passing roughly from reds through yellows, greens
    // and blues to purples, with browns and greys at the end, so it is the stride that brings
    // contrast to a cut.
    static const Stone stones[] = {
        {"moonstone", "intuition", "sri-lanka", Plain(0xD3DDF2, 0.7f)},
        {"red.spinel", "vitality", "tanzania", Plain(0xF5333F, 0.15f)},
        {"rubellite", "passion", "brazil", Plain(0xDB1A72, 0.15f)},
        {"rhodolite", "kindness", "mozambique", Plain(0xA51D68, 0.12f)},
        {"rhodochrosite", "compassion", "argentina", Plain(0xF77C8A, 0.2f)},
        {"padparadscha", "joy", "sri-lanka", Plain(0xFA8562, 0.2f)},
        {"pink.diamond", "love", "australia", Plain(0xFBD9E4, 0.7f)},
        {"carnelian", "courage", "india", Plain(0xC93F16, 0.1f)},
        {"red.jasper", "endurance", "india", Plain(0x93391F, 0.08f)},
        {"sunstone", "optimism", "norway", Plain(0xF9A85C, 0.25f)},
        {"amber", "memory", "lithuania", Plain(0xE29A12, 0.12f)},
        {"imperial.topaz", "generosity", "brazil", Plain(0xFBB224, 0.2f)},
        {"heliodor", "optimism", "namibia", Plain(0xF9EC5C, 0.2f)},
        {"yellow.sapphire", "prosperity", "sri-lanka", Plain(0xFBF0AE, 0.35f)},
        {"chrysoberyl", "clarity", "brazil", Plain(0xCBD93A, 0.2f)},
        {"prehnite", "dreams", "mali", Plain(0xCDEB9C, 0.3f)},
        {"tsavorite", "prosperity", "kenya", Plain(0x3DBB35, 0.15f)},
        {"moldavite", "change", "czechia", Plain(0x667C24, 0.1f)},
        {"jade", "harmony", "myanmar", Plain(0x58B283, 0.12f)},
        {"malachite", "change", "congo", Plain(0x0B8062, 0.1f)},
        {"amazonite", "courage", "peru", Plain(0x6EDDD0, 0.2f)},
        {"indicolite", "patience", "namibia", Plain(0x0E7590, 0.12f)},
        {"celestine", "dreams", "madagascar", Plain(0xC8ECF7, 0.5f)},
        {"blue.zircon", "adventure", "cambodia", Plain(0x3AC6F2, 0.35f)},
        {"kyanite", "loyalty", "nepal", Plain(0x3A72EC, 0.15f)},
        {"blue.chalcedony", "serenity", "namibia", Plain(0x93AEEE, 0.2f)},
        {"lapis.lazuli", "truth", "afghanistan", Plain(0x17257A, 0.1f)},
        {"tanzanite", "intuition", "tanzania", Plain(0x5B4BDC, 0.2f)},
        {"iolite", "adventure", "india", Plain(0x46237F, 0.1f)},
        {"purple.sapphire", "mystery", "madagascar", Plain(0xC04AD6, 0.2f)},
        {"cognac.diamond", "generosity", "australia", Plain(0x955626, 0.3f)},
        {"brown.zircon", "patience", "tanzania", Plain(0xCFA373, 0.3f)},
        {"obsidian", "protection", "mexico", Plain(0x3D2920, 0.08f)},
        {"hematite", "endurance", "brazil", Plain(0x555A66, 0.12f)},
    };
    return stones;
}

// Each cut may occur only once: all these gems share the version 101, so a second row with the
// same cut would repeat an id. The catalogue adds them in this order.
std::span<const SpecialStone> SpecialStones() {
    // Seven rows shift their hue with the light and five have two colours. The two opals have the
    // strongest fire in the tables, 1.
    static const SpecialStone stones[] = {
        {Cut::coeur, {"red.diamond", "passion", "australia", Shifting(0x5A0020, 0xF5123F, 0xFFA08A, 0.6f)}},
        {Cut::emeraude, {"watermelon.tourmaline", "harmony", "brazil", TwoColored(0xF7367F, 0x1FC266)}},
        {Cut::poire, {"paraiba.tourmaline", "freshness", "brazil", Shifting(0x0540A8, 0x0CD6E0, 0xC4FFD8, 0.4f)}},
        {Cut::rectangle, {"ametrine", "balance", "bolivia", TwoColored(0x9A36DC, 0xFCB520)}},
        {Cut::coussin, {"alexandrite", "change", "russia", Shifting(0x043A4A, 0xB42CB4, 0xFFB4D8, 0.5f)}},
        {Cut::ovale, {"black.opal", "mystery", "australia", Shifting(0x080620, 0x1B2E96, 0x2CF5B4, 1)}},
        {Cut::trillion, {"sphalerite", "energy", "spain", TwoColored(0xFDD020, 0xF02A1C)}},
        {Cut::navette, {"mystic.topaz", "dreams", "brazil", Shifting(0x1A0A60, 0x7A3CE8, 0x4CFFC8, 0.8f)}},
        {Cut::assher, {"parti.sapphire", "creativity", "australia", TwoColored(0x1C5CE8, 0xB4DC30)}},
        {Cut::goutte, {"fluorite", "clarity", "china", TwoColored(0x2FDCD0, 0x8E3CE4)}},
        {Cut::carre, {"ammolite", "prosperity", "canada", Shifting(0x6A0430, 0xF76A16, 0xEDFF54, 0.6f)}},
        {Cut::brillant, {"white.opal", "wonder", "australia", Shifting(0x6C86F0, 0xF9CDF0, 0xE4FFF8, 1)}},
    };
    return stones;
}

}  // namespace Pelmar::Tools
