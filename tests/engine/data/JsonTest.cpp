/*
 * Checks that JSON keeps its order and exact integers through a round trip, that bad text yields
 * no value, and that lookups on a parsed value fall back instead of failing.
 */
#include <gtest/gtest.h>

#include "engine/data/Json.hpp"

namespace Pelmar::Engine {
namespace {

TEST(Json, ATextSurvivesReadingAndWritingInItsOrder) {
    // 9007199254740993 is 2^53 + 1, which a double can't hold, so integers need a form of their
    // own.
    const std::string text = R"({"z":[1,-2.5,true,null,{}],"a":"é \"q\"\n","big":9007199254740993,"none":[]})";
    EXPECT_EQ(Json::Parse(text)->Dump(), text);
}

TEST(Json, WhatIsNotJsonIsRefused) {
    // The last text nests 100,000 arrays; it must be refused before its depth exhausts the stack.
    for (const std::string& text : {std::string(), std::string("{"), std::string("[1,]"), std::string("{} x"),
                                    std::string("\"\xFF\""), std::string(100'000, '[') + std::string(100'000, ']')}) {
        EXPECT_FALSE(Json::Parse(text)) << text.substr(0, 10);
    }
}

TEST(Json, MissingAndMistypedValuesReadAsTheFallback) {
    const Json json = *Json::Parse(R"({"n":2.9,"huge":1e300,"Text":"a","n2":1,"n2":2,"list":[7]})");
    EXPECT_EQ(json["n"].AsInt(), 2);
    EXPECT_EQ(json["huge"].AsInt(-1), -1);
    EXPECT_EQ(json["Text"].AsInt(-1), -1);
    EXPECT_EQ(json["list"][0].AsFloat(), 7);
    // An index past the end gives a null that can itself be indexed.
    EXPECT_TRUE(json["list"][1]["deeper"].IsNull());
    EXPECT_EQ(json["text"].AsString(), "");
    EXPECT_EQ(json.MemberIgnoringCase("text").AsString(), "a");
    // Of two members with the same name, the later one is read.
    EXPECT_EQ(json["n2"].AsInt(), 2);
}

TEST(Json, SettingAMemberKeepsItsPlaceAndBadBytesDoNotStopTheWriter) {
    Json json = Json::Object({{"a", 1}, {"b", 2}, {"c", 3}});
    json.Set("a", "\xFF");
    json.Remove("b");
    json.Set("d", false);
    EXPECT_EQ(json.Dump(), "{\"a\":\"\uFFFD\",\"c\":3,\"d\":false}");
}

}  // namespace
}  // namespace Pelmar::Engine
