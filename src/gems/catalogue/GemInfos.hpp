#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/culture/DateTime.hpp"
#include "engine/math/Color.hpp"
#include "gems/catalogue/Pack.hpp"
#include "gems/catalogue/SparkleInfos.hpp"

namespace Pelmar::Engine {
class Json;
}

namespace Pelmar::Gems {

/// The colours that the interface takes from a gem.
struct GemColors {
    Color text;
    Color topOblong;
    Color bottomOblong;
};

/// What the gem shaders colour a cut's colourless frames with.
struct GemTint {
    /// The colours of the darkest, the middling and the brightest facets.
    using Ramp = std::array<Color, 3>;

    Ramp top, bottom;
    /// How much of the cut's rainbow flashes shows, from 0 to 1.
    float fire = 0;
};

/// One entry of the gem catalogue. `GemDB` keeps the entries for the whole run, so a pointer to one stays good.
class GemInfos {
public:
    /// A value is the shape number that slots store.
    enum class shape_type {
        assher,
        brillant,
        carre,
        coeur,
        coussin,
        emeraude,
        goutte,
        navette,
        ovale,
        poire,
        rectangle,
        trillion
    };
    static constexpr int kShapeCount = 12;
    /// The frames of one turn of a gem.
    static constexpr int kFrameCount = 16;

    static std::string_view ShapeName(shape_type type);
    [[nodiscard]] static std::optional<shape_type> ParseShape(std::string_view shapeName);

    /// Throws `std::invalid_argument`, saying what is wrong, when the entry is malformed.
    explicit GemInfos(const Engine::Json& entry);

    shape_type GetShapeType() const { return shapeType_; }
    int GetShapeTypeValue() const { return static_cast<int>(shapeType_); }
    bool InPack(PACK candidate) const { return pack == PackName(candidate); }

    // Localisation keys.
    std::string SymbolicKey() const { return "geminfo.symbolic." + symbolism; }
    std::string HistoryKey() const { return name + ".history"; }
    std::string MonthKey() const;
    std::string OriginKey() const;

    /// The gem id: `shape`, a hyphen and `version`.
    std::string key;
    std::string pack;
    /// A localisation key, alone or followed by ".sentence".
    std::string symbolism;
    std::string version;
    /// Leftwards and downwards, at the reference size.
    Vec2 shadowOffset{0, 0};
    /// A localisation key.
    std::string name;
    /// The shape's name, which is also its localisation key.
    std::string shape;
    /// Of the gem's sprite, at the reference size.
    Vec2 size{0, 0};
    SparkleInfos sparklesInfos;
    bool primary_for_date = false;
    GemColors colors;
    Color avgColor;
    /// A day of the leap year 2020.
    Engine::DateTime birthday;
    GemTint tint;

private:
    shape_type shapeType_;
};

}  // namespace Pelmar::Gems
