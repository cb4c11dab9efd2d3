/*
 * Reads one font through two libraries: FreeType for the metrics, the character lookup and the
 * outlines, HarfBuzz for the shaping. `Parse` sets both up on the same bytes, which `Handles`
 * keeps alive for them, and gives a face only if every check passes. Both work in the font's own
 * units, which are turned into ems on the way out. `OutlineFlattener` receives a glyph's segments
 * from FreeType one by one and builds polygons from them.
 */
#include "engine/text/fonts/FontFace.hpp"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <algorithm>
#include <cmath>

namespace Pelmar::Engine {
namespace {

/// Collects the segments and curves of a glyph as polygons.
class OutlineFlattener {
public:
    explicit OutlineFlattener(float scale) : scale_(scale) {}

    // Moves the result out, so a flattener serves for one glyph. If FreeType reports an error, the
    // polygons gathered so far are dropped.
    Outline Flatten(FT_Outline& source) && {
        const FT_Outline_Funcs steps{MoveTo, LineTo, ConicTo, CubicTo, 0, 0};
        return FT_Outline_Decompose(&source, &steps, this) == 0 ? std::move(outline_) : Outline{};
    }

private:
    // In the units of the finished outline, since points are scaled before curves are cut. Larger
    // glyphs therefore get more steps.
    static constexpr float kTolerance = 0.02f;
    static constexpr float kMostSteps = 32;

    static OutlineFlattener& From(void* self) { return *static_cast<OutlineFlattener*>(self); }

    // Starts a polygon with its first point at once, because the curves that follow take their
    // start from the last point.
    static int MoveTo(const FT_Vector* to, void* self) {
        From(self).outline_.emplace_back();
        return LineTo(to, self);
    }

    static int LineTo(const FT_Vector* to, void* self) {
        From(self).outline_.back().push_back(From(self).Point(to));
        return 0;
    }

    static int ConicTo(const FT_Vector* control, const FT_Vector* to, void* self) {
        OutlineFlattener& flattener = From(self);
        // Raises the quadratic curve to a cubic, whose controls lie two thirds of the way from
        // each end to the single control. From 0 over 3 to 6 they are 2 and 4.
        const Vec2 pull = flattener.Point(control) * (2.f / 3);
        const Vec2 end = flattener.Point(to);
        flattener.Curve(flattener.outline_.back().back() * (1.f / 3) + pull, end * (1.f / 3) + pull, end);
        return 0;
    }

    static int CubicTo(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* self) {
        OutlineFlattener& flattener = From(self);
        flattener.Curve(flattener.Point(first), flattener.Point(second), flattener.Point(to));
        return 0;
    }

    Vec2 Point(const FT_Vector* point) const {
        return Vec2{static_cast<float>(point->x), static_cast<float>(point->y)} * scale_;
    }

    void Curve(Vec2 b, Vec2 c, Vec2 d) {
        std::vector<Vec2>& polygon = outline_.back();
        const Vec2 a = polygon.back();
        // A cubic cut into n chords strays from them by at most 3/4 of its greatest second difference over n².
        const float stray = 0.75f * std::max(Length(a - b * 2.f + c), Length(b - c * 2.f + d));
        // A stray of 0.3 gives the root of 15, rounded up to 4 steps. A straight curve has none
        // and gets 1 step, which adds only its end.
        const float steps = std::clamp(std::ceil(std::sqrt(stray / kTolerance)), 1.f, kMostSteps);
        for (float step = 1; step < steps; ++step) {
            const float t = step / steps;
            const float u = 1 - t;
            polygon.push_back(a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t));
        }
        // Added as given rather than computed, so that the next segment starts exactly where this
        // one ends.
        polygon.push_back(d);
    }

    float scale_;
    Outline outline_;
};

template <typename T, auto Release>
using FontHandle = std::unique_ptr<T, decltype([](T* handle) { Release(handle); })>;

}  // namespace

// Members are destroyed from the last to the first: the shaper and the library go before the bytes
// that they read.
struct FontFace::Handles {
    std::string bytes;
    FontHandle<FT_LibraryRec_, FT_Done_FreeType> library;
    FT_Face face = nullptr;  // Released with its library.
    FontHandle<hb_font_t, hb_font_destroy> shaper;
    float emsPerUnit = 0;

    float Ems(int units) const { return static_cast<float>(units) * emsPerUnit; }
};

std::unique_ptr<FontFace> FontFace::Parse(std::string bytes, int index) {
    auto handles = std::make_unique<Handles>();
    // Moved to their final place before the pointer is taken, since moving a short string also
    // moves its characters.
    handles->bytes = std::move(bytes);
    const char* data = handles->bytes.data();
    const auto size = static_cast<unsigned>(handles->bytes.size());

    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return nullptr;
    // Owned from here on, so each early return below releases the library, and the face with it.
    handles->library.reset(library);
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(data), size, index, &handles->face) != 0) {
        return nullptr;
    }
    if (!FT_IS_SCALABLE(handles->face) || !FT_IS_SFNT(handles->face) || handles->face->units_per_EM == 0) {
        return nullptr;
    }
    handles->emsPerUnit = 1.f / handles->face->units_per_EM;

    // HarfBuzz reads the bytes in place. The shaper holds its own reference to the tables, and
    // they to the blob, so both handles may end with this function.
    const FontHandle<hb_blob_t, hb_blob_destroy> blob(
        hb_blob_create(data, size, HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const FontHandle<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), index));
    handles->shaper.reset(hb_font_create(tables.get()));
    return std::unique_ptr<FontFace>(new FontFace(std::move(handles)));
}

FontFace::FontFace(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}

FontFace::~FontFace() = default;

float FontFace::Ascent() const {
    return handles_->Ems(handles_->face->ascender);
}

float FontFace::Descent() const {
    // FreeType gives a negative number below the baseline: -200 of 1000 units becomes 0.2.
    return handles_->Ems(-handles_->face->descender);
}

bool FontFace::Has(char32_t character) const {
    return FT_Get_Char_Index(handles_->face, character) != 0;
}

std::vector<ShapedGlyph> FontFace::Shape(std::u32string_view text, std::size_t first, std::size_t end) const {
    const FontHandle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    // Passing the whole text lets letters at the run's ends join with their neighbours outside it.
    // Clusters then count from the start of the text, not from `first`.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()),
                        static_cast<int>(text.size()), static_cast<unsigned>(first), static_cast<int>(end - first));
    // Set before the guess, which fills in only what is still unset.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(handles_->shaper.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, this field holds a glyph's index in the font, no longer a character.
        glyphs[i] = {.id = infos[i].codepoint,
                     .cluster = infos[i].cluster,
                     .advance = handles_->Ems(positions[i].x_advance),
                     .offset = {handles_->Ems(positions[i].x_offset), handles_->Ems(positions[i].y_offset)}};
    }
    return glyphs;
}

Outline FontFace::OutlineOf(GlyphId glyph, float scale) const {
    // Unscaled loading gives the outline in font units. It lies in the face's single glyph slot,
    // which the next load overwrites, so it is flattened right away.
    if (FT_Load_Glyph(handles_->face, glyph, FT_LOAD_NO_SCALE) != 0) return {};
    return OutlineFlattener(scale * handles_->emsPerUnit).Flatten(handles_->face->glyph->outline);
}

}  // namespace Pelmar::Engine
