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
    for (const char* name : {"", "en-US", "fr", "de-DE", "ja", "ar-EG", "th-TH", "not a tag"}) {
        SCOPED_TRACE(name);
        const Culture culture(name);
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
        EXPECT_EQ(french.ParseDate(french.ToUpper(names[month - 1]), "MMMM").value().Month(), month);
    }
}

TEST(Culture, CaseAndOrderAreNotThoseOfBytes) {
    EXPECT_EQ(Culture("tr").ToUpper("iş"), "İŞ");
    EXPECT_LT(Culture("fr").Compare("Émeraude", "goutte"), 0);
    EXPECT_TRUE(Unicode::EqualIgnoringCase("AOÛT", "août"));
}

TEST(Unicode, CountsCharactersAndSurvivesBadBytes) {
    EXPECT_EQ(Unicode::Length("é💎a"), 3u);
    EXPECT_EQ(Unicode::Substring("é💎a", 1, 1), "💎");
    EXPECT_EQ(Unicode::Substring("é💎a", 5), "");
    EXPECT_EQ(Unicode::Encode(Unicode::Decode("💎\xC3")), "💎\uFFFD");
    EXPECT_EQ(Unicode::Trim("\u00A0 a é\n"), "a é");
    EXPECT_EQ(Unicode::Trim(" \t"), "");
}

}  // namespace
}  // namespace Pelmar::Engine
