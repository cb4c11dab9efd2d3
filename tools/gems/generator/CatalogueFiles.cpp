#include "gems/generator/CatalogueFiles.hpp"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "gems/art/GemArt.hpp"
#include "gems/catalogue/Catalogue.hpp"

namespace Pelmar::Tools {
namespace {

using Json = nlohmann::ordered_json;

std::string Html(glm::vec3 color) {
    const glm::ivec3 bytes = glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f;
    return fmt::format("#{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

Json Pair(glm::vec2 point) {
    return {std::round(point.x * 1000.0) / 1000, std::round(point.y * 1000.0) / 1000};
}

float Luminance(glm::vec3 color) {
    return glm::dot(glm::pow(color, glm::vec3(2.2f)), glm::vec3(0.2126f, 0.7152f, 0.0722f));
}

/// The colour with its hue kept and its luminance brought between two bounds. Pale colours gain depth as they darken,
/// where they would turn grey.
glm::vec3 WithLuminance(glm::vec3 color, float least, float most) {
    while (Luminance(color) > most) {
        const float peak = std::max({color.r, color.g, color.b});
        color = glm::pow(color / peak, glm::vec3(1.012f)) * peak * 0.994f;
    }
    while (Luminance(color) < least) color = glm::min(color * 1.01f + 0.001f, 1.f);
    return color;
}

/// A few frames of the turn, which differ from gem to gem so that a picture never flashes all at once.
Json Sparkles(const CatalogueGem& gem, const RenderedCut& cut, int rank) {
    const int count = gem.special ? 4 : 2;
    Json sparkles;
    for (int i = 0; i < count; ++i) {
        // Frame 0 is left out: the half of its moment that comes before the turn ends is never looked up.
        const int frame = 1 + (rank + i * 7) % (kFrameCount - 1);
        sparkles[std::to_string(frame)] = Pair(cut.highlights[frame] * kReferenceSize);
    }
    return sparkles;
}

Json RampColors(const Ramp& ramp) {
    return {Html(ramp.deep), Html(ramp.body), Html(ramp.bright)};
}

Json GemEntry(const CatalogueGem& gem, const RenderedCut& cut, int rank) {
    const Tint& tint = gem.stone->tint;
    return {{"key", gem.id},
            {"name", gem.stone->name},
            {"primary_for_date", !gem.special},
            {"pack", gem.special ? "vorlinSpecial" : "vorlin"},
            // Buttons carry white text on the oblong colours.
            {"color_oblong1", Html(WithLuminance(tint.top.body, 0.13f, 0.36f))},
            {"color_oblong2", Html(WithLuminance(tint.bottom.body * 0.86f, 0.04f, 0.2f))},
            // At least three and a half to one against both white and black.
            {"color_text", Html(WithLuminance(tint.top.body, 0.135f, 0.23f))},
            {"computed_avg_color", Html(gem.averageColor)},
            {"date", fmt::format("{:02}/{:02}", gem.day, gem.month)},
            {"symbolism", gem.stone->symbolism},
            {"shadowOffset", Pair(glm::vec2(kShadowOffset * kReferenceSize))},
            {"size", Pair(CutSize(gem.cut) * kReferenceSize)},
            {"sparkles", Sparkles(gem, cut, rank)},
            {"tint",
             {{"top", RampColors(tint.top)},
              {"bottom", RampColors(tint.bottom)},
              {"fire", std::round(tint.fire * 100.0) / 100}}}};
}

}  // namespace

std::map<std::string, std::string> CatalogueFiles(std::span<const RenderedCut> cuts) {
    Json database, order, origins, outlines;
    for (const CatalogueGem& gem : Catalogue()) {
        database[gem.id] = GemEntry(gem, cuts[static_cast<int>(gem.cut)], static_cast<int>(order.size()));
        order.push_back(gem.id);
        origins[std::string(gem.stone->name)] = gem.stone->origin;
    }
    for (const Cut cut : kCuts) {
        for (const glm::vec2 point : CutOutline(cut)) outlines[std::string(CutName(cut))].push_back(Pair(point));
    }
    return {{"gems_database.json", database.dump()},
            {"gems_order.json", order.dump()},
            {"gems_origin.json", origins.dump()},
            {"gems_outlines.json", outlines.dump()}};
}

}  // namespace Pelmar::Tools
