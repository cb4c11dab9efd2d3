/*
 * Reads one JSON entry of the gem catalogue into its fields and builds the localisation keys that
 * depend on them. The small readers above the constructor each handle one kind of value. A missing
 * point, date or shape throws by way of `Required`, while an unreadable colour falls back to white
 * and an incomplete tint ramp to shades of the average colour. The id is split last, in the
 * constructor's body, and gives the shape and the version.
 */
#include "gems/catalogue/GemInfos.hpp"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/data/Json.hpp"
#include "gems/catalogue/GemDB.hpp"

namespace Pelmar::Gems {
namespace {

// In the order of `shape_type`, whose values index this array in both directions: "coeur" stands
// at 3, and so does `shape_type::coeur`. A new shape needs its place in both.
constexpr std::array<std::string_view, GemInfos::kShapeCount> kShapeNames{
    "assher", "brillant", "carre", "coeur", "coussin",   "emeraude",
    "goutte", "navette",  "ovale", "poire", "rectangle", "trillion"};

template <class T>
T Required(const std::optional<T>& value, std::string_view member) {
    if (!value) throw std::invalid_argument("\"" + std::string(member) + "\" is malformed");
    return *value;
}

std::optional<Vec2> ReadPoint(const Engine::Json& pair) {
    const auto& numbers = pair.Items();
    if (numbers.size() < 2 || !numbers[0].IsNumber() || !numbers[1].IsNumber()) return std::nullopt;
    return Vec2(numbers[0].AsFloat(), numbers[1].AsFloat());
}

Color ReadColor(const Engine::Json& text) {
    return Color::FromHtml(text.AsString()).value_or(Color::White());
}

GemTint::Ramp ReadRamp(const Engine::Json& stops, Color average) {
    // Without exactly three stops the ramp comes from the average colour: a channel of 0.5 gives
    // 0.2, 0.5 and 0.75.
    if (stops.Items().size() != std::tuple_size_v<GemTint::Ramp>) {
        return {Lerp(average, Color::Black(), 0.6f), average, Lerp(average, Color::White(), 0.5f)};
    }
    return {ReadColor(stops.Items()[0]), ReadColor(stops.Items()[1]), ReadColor(stops.Items()[2])};
}

SparkleInfos ReadSparkles(const Engine::Json& byFrame) {
    SparkleInfos sparkles;
    for (const auto& [frameText, position] : byFrame.Members()) {
        int frame = 0;  // what a key that is no number counts as
        std::from_chars(frameText.data(), frameText.data() + frameText.size(), frame);
        if (frame < 0 || frame > GemInfos::kFrameCount) continue;
        // Grows only as far as the highest frame named: keys "3" and "7" give 8 elements, six of
        // them none.
        if (frame >= std::ssize(sparkles.Frames)) sparkles.Frames.resize(frame + 1);
        sparkles.Frames[frame] = Required(ReadPoint(position), "sparkles");
    }
    return sparkles;
}

}  // namespace

std::string_view GemInfos::ShapeName(shape_type type) {
    return kShapeNames.at(static_cast<std::size_t>(type));
}

std::optional<GemInfos::shape_type> GemInfos::ParseShape(std::string_view shapeName) {
    const auto found = std::ranges::find(kShapeNames, shapeName);
    if (found == kShapeNames.end()) return std::nullopt;
    return static_cast<shape_type>(found - kShapeNames.begin());
}

// Members are initialised in the order the class declares them, not the order written here.
// `avgColor` must stay declared before `tint`, whose ramps read it. "date" is day, then month:
// "29/02" parses because 2020 is a leap year.
GemInfos::GemInfos(const Engine::Json& entry)
    : key(entry["key"].AsString()),
      pack(entry["pack"].AsString()),
      symbolism(entry["symbolism"].AsString()),
      shadowOffset(Required(ReadPoint(entry["shadowOffset"]), "shadowOffset")),
      name(entry["name"].AsString()),
      size(Required(ReadPoint(entry["size"]), "size")),
      sparklesInfos(ReadSparkles(entry["sparkles"])),
      primary_for_date(entry["primary_for_date"].AsBool()),
      colors{ReadColor(entry["color_text"]), ReadColor(entry["color_oblong1"]), ReadColor(entry["color_oblong2"])},
      avgColor(ReadColor(entry["computed_avg_color"])),
      birthday(Required(Engine::DateTime::ParseExact("2020/" + entry["date"].AsString(), "yyyy/dd/MM"), "date")),
      tint{ReadRamp(entry["tint"]["top"], avgColor), ReadRamp(entry["tint"]["bottom"], avgColor),
           entry["tint"]["fire"].AsFloat()} {
    const std::size_t hyphen = key.find('-');
    shape = key.substr(0, hyphen);
    shapeType_ = Required(hyphen == std::string::npos ? std::nullopt : ParseShape(shape), "key");
    // Ends at a second hyphen, or at the end of the key: "ovale-12" and "ovale-12-b" both give
    // "12". A key without a hyphen has already thrown above.
    version = key.substr(hyphen + 1, key.find('-', hyphen + 1) - hyphen - 1);
}

std::string GemInfos::MonthKey() const {
    constexpr const char* kMonths[] = {"january", "february", "march",     "april",   "may",      "june",
                                       "july",    "august",   "september", "october", "november", "december"};
    return std::string("geminfo.month.") + kMonths[birthday.Month() - 1];
}

std::string GemInfos::OriginKey() const {
    return "geminfo.origin." + GemDB::OriginForGemName(name);
}

}  // namespace Pelmar::Gems
