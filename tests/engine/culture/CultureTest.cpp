/*
 * Checks that text and dates follow the rules of a language, and that characters rather than bytes
 * are counted, cut and compared. The culture tests write a value and read it back with the same
 * culture, while the Unicode tests feed broken UTF-8 and control characters and expect a defined
 * result for each.
 */
#include <gtest/gtest.h>

#include "engine/culture/Culture.hpp"
#include "engine/culture/Unicode.hpp"

namespace Pelmar::Engine {
namespace {

TEST(Culture, DatesAreWrittenTheWayOfTheLanguage) {
    const DateTime date(2020, 8, 5, 17, 4, 9);
    EXPECT_EQ(Culture("fr").Format(date, Culture::kMonthDayPattern), "5 août");
    EXPECT_EQ(Culture("en-US").Format(date, Culture::kMonthDayPattern), "August 5");
    EXPECT_EQ(Culture::Invariant().Format(date, Culture::kMonthDayPattern), "August 05");
    EXPECT_EQ(Culture::Invariant().Format(date, "G"), date.ToString("G"));
    EXPECT_EQ(Culture("ru").Format(date, "MMMM"), "август");
    EXPECT_TRUE(Culture("fr").UsesGregorianCalendar());
    EXPECT_FALSE(Culture("th-TH").UsesGregorianCalendar());
}

TEST(Culture, WhatItWritesItReadsBack) {
    const DateTime date(2027, 3, 4, 17, 4, 9);
    // A name that is no language tag must still give a culture that can read what it writes.
    for (const char* name : {"", "en-US", "fr", "de-DE", "ja", "ar-EG", "th-TH", "not a tag"}) {
        SCOPED_TRACE(name);
        const Culture culture(name);
        // Day and month are both below 13 and differ, so a pattern that swapped them on reading
        // would give another date.
        EXPECT_EQ(culture.ParseDate(culture.Format(date, "G"), "G"), date);
        EXPECT_EQ(culture.ParseNumber(culture.Format(12345.25)), 12345.25);
        EXPECT_FALSE(culture.ParseDate("soon", "G"));
        EXPECT_FALSE(culture.ParseNumber("12 gems"));
    }
    EXPECT_EQ(Culture("fr").Format(12345.25), "12345,25");
}

TEST(Culture, EveryMonthNameIsReadWhateverItsCase) {
    const Culture french("fr");
    const auto names = french.MonthNames();
    ASSERT_EQ(names.size(), 12u);
    for (int month = 1; month <= 12; ++month) {
        // Names are indexed from 0 and months from 1; value() throws, and so fails the test, when
        // a name is not read.
        EXPECT_EQ(french.ParseDate(french.ToUpper(names[month - 1]), "MMMM").value().Month(), month);
    }
}

TEST(Culture, CaseAndOrderAreNotThoseOfBytes) {
    EXPECT_EQ(Culture("tr").ToUpper("iş"), "İŞ");
    // The first byte of "É" is 0xC3, above "g" at 0x67, so a comparison of bytes would put it
    // last.
    EXPECT_LT(Culture("fr").Compare("Émeraude", "goutte"), 0);
    EXPECT_TRUE(Unicode::EqualIgnoringCase("AOÛT", "août"));
}

TEST(Unicode, CountsCharactersAndSurvivesBadBytes) {
    EXPECT_EQ(Unicode::Length("é💎a"), 3u);
    EXPECT_EQ(Unicode::Substring("é💎a", 1, 1), "💎");
    EXPECT_EQ(Unicode::Substring("é💎a", 5), "");
    // 0xC3 opens a two-byte character that never comes, so it decodes to the replacement
    // character.
    EXPECT_EQ(Unicode::Encode(Unicode::Decode("💎\xC3")), "💎\uFFFD");
    EXPECT_EQ(Unicode::Trim("\u00A0 a é\n"), "a é");
    EXPECT_EQ(Unicode::Trim(" \t"), "");
}

TEST(Unicode, AnExcerptIsOneShortLineThatReadsAsItsText) {
    const std::pair<std::string, std::string> cases[] = {
        {"vorlin://kalderdala/25-03-2022", "vorlin://kalderdala/25-03-2022"},
        {"é💎\\a", "é💎\\\\a"},
        {"a\x1b[31m\nerror: b\r", "a\\x1b[31m\\x0aerror: b\\x0d"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"a\u202Eb\u2028c\u0085", "a\\u{202e}b\\u{2028}c\\u{0085}"},
        {"a\xff\xC3", "a\\xff\\xc3"},
        {std::string(70, 'z'), std::string(64, 'z') + "…"},
        {std::string(64, 'z'), std::string(64, 'z')},
    };
    for (const auto& [text, excerpt] : cases) EXPECT_EQ(Unicode::Excerpt(text), excerpt) << excerpt;

    EXPECT_TRUE(Unicode::IsWellFormed("é💎"));
    EXPECT_FALSE(Unicode::IsWellFormed("💎\xC3"));
    // These bytes would encode the surrogate U+D800, which UTF-8 forbids.
    EXPECT_FALSE(Unicode::IsWellFormed("\xED\xA0\x80"));
    EXPECT_FALSE(Unicode::HasControl("a b\u202E"));
    EXPECT_TRUE(Unicode::HasControl(std::string("a\0", 2)));
    EXPECT_TRUE(Unicode::HasControl("a\u0085"));
}

}  // namespace
}  // namespace Pelmar::Engine
