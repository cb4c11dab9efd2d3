/*
 * Asks ICU for the boundaries of a text and turns them into flags indexed by code point. The three
 * public functions differ only in the kind they pass to `Find`, whose iterators are kept between
 * calls and so need their text set each time.
 */
#include "engine/text/layout/TextBoundaries.hpp"

#include <unicode/ubrk.h>
#include <unicode/unistr.h>

#include <map>

#include "engine/runtime/Runtime.hpp"

namespace Pelmar::Engine::TextBoundaries {
namespace {

/// Opening an iterator costs far more than using it, so one of each kind is kept.
struct BreakIterators {
    std::map<UBreakIteratorType, icu::LocalUBreakIteratorPointer> byKind;
};

std::vector<bool> Find(UBreakIteratorType kind, std::u32string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    icu::LocalUBreakIteratorPointer& iterator = Runtime::Get<BreakIterators>().byKind[kind];
    if (iterator.isNull()) iterator.adoptInstead(ubrk_open(kind, "", nullptr, 0, &status));
    icu::UnicodeString units;
    for (const char32_t character : text) units.append(static_cast<UChar32>(character));
    if (U_SUCCESS(status)) ubrk_setText(iterator.getAlias(), units.getBuffer(), units.length(), &status);

    // If ICU fails, every place counts as a boundary, so callers can still divide the text.
    std::vector<bool> boundaries(text.size() + 1, U_FAILURE(status));
    if (U_FAILURE(status)) return boundaries;
    int index = 0;
    int previous = 0;
    for (int at = ubrk_first(iterator.getAlias()); at != UBRK_DONE; at = ubrk_next(iterator.getAlias())) {
        // ICU counts UTF-16 units: after "a" and one emoji it reports 3, which is code point 2.
        index += units.countChar32(previous, at - previous);
        previous = at;
        boundaries[index] = true;
    }
    return boundaries;
}

}  // namespace

std::vector<bool> Characters(std::u32string_view text) {
    return Find(UBRK_CHARACTER, text);
}

std::vector<bool> Words(std::u32string_view text) {
    return Find(UBRK_WORD, text);
}

std::vector<bool> Lines(std::u32string_view text) {
    return Find(UBRK_LINE, text);
}

}  // namespace Pelmar::Engine::TextBoundaries
