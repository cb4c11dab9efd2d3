/*
 * Checks decompression, hashing and identifiers against fixed results or a required shape.
 * Decompression gives either the whole text or nothing.
 */
#include <gmock/gmock.h>

#include "engine/data/Deflate.hpp"
#include "engine/data/Guid.hpp"
#include "engine/data/Md5.hpp"

namespace Pelmar::Engine {
namespace {

TEST(Deflate, ReadsRawStreamsUpToTheLimitAndRefusesTheRest) {
    EXPECT_EQ(Deflate::Inflate(Bytes{0x4B, 0x4C, 0x4A, 0x06, 0x00}), "abc");

    const std::string text(300'000, 'x');
    const Bytes stream = Deflate::Compress(AsBytes(text));
    EXPECT_EQ(Deflate::Inflate(stream, text.size()), text);
    // One byte below the needed size refuses the stream instead of returning a shortened text.
    EXPECT_FALSE(Deflate::Inflate(stream, text.size() - 1));
    EXPECT_FALSE(Deflate::Inflate(ByteView(stream).first(stream.size() - 2)));
    // The first bits announce the block type that Deflate reserves, which is an error.
    EXPECT_FALSE(Deflate::Inflate(Bytes{0xFF, 0xFF}));
    EXPECT_FALSE(Deflate::Inflate({}));
}

TEST(Md5, KeepsLeadingZeros) {
    // The digest's first byte is 0x0c, whose zero is lost if bytes are printed without padding.
    EXPECT_EQ(Md5(AsBytes("a")), "0cc175b9c0f1b6a831c399e269772661");
}

TEST(Guid, IsWellFormedAndNew) {
    EXPECT_THAT(NewGuid(),
                ::testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(NewGuid(), NewGuid());
}

}  // namespace
}  // namespace Pelmar::Engine
