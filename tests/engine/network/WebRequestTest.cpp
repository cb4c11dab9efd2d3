/*
 * Reads local files through web requests and takes addresses apart. A request finishes in a Step,
 * not in its constructor, and then holds either the content or a failed result.
 */
#include <gtest/gtest.h>

#include "engine/network/Uri.hpp"
#include "engine/network/WebRequest.hpp"
#include "support/ServicesTest.hpp"

namespace Pelmar::Engine {
namespace {

using WebRequestTest = Testing::ServicesTest;

TEST_F(WebRequestTest, AFileAddressIsReadWithinTheSizeLimit) {
    // The name holds characters that mean something in an address, so it is found only if they are
    // escaped on the way there and back.
    ASSERT_TRUE(Files::WriteText(folder / "é #1?%.jpg", "picture"));
    const std::string address = Uri::FromPath(folder / "é #1?%.jpg");
    const WebRequest found({.url = address + "?version=2"});
    // The content has 7 bytes, one more than allowed.
    const WebRequest tooLarge({.url = address, .sizeLimit = 6});
    const WebRequest missing({.url = address + "x"});
    EXPECT_FALSE(found.IsDone());
    Step();

    EXPECT_TRUE(found.IsDone());
    EXPECT_EQ(found.Response().Text(), "picture");
    EXPECT_EQ(tooLarge.Response().result, WebResponse::Result::DataProcessingError);
    EXPECT_FALSE(missing.Response().Succeeded());
}

TEST(Uri, MalformedAddressesNameNothing) {
    EXPECT_EQ(Uri::Scheme("HTTPS://host"), "https");
    for (const char* text : {"", ":", "--option=a:b", "/folder/a:b", "plain"}) EXPECT_EQ(Uri::Scheme(text), "") << text;
    // An escaped zero byte would end the path early for the system's file calls.
    EXPECT_FALSE(Uri::ToPath("file:///save%00.jpg"));
    EXPECT_FALSE(Uri::ToPath("file://host/save"));
    // A percent sign without two hexadecimal digits after it stays as it is, and so does a plus.
    EXPECT_EQ(Uri::Unescape("100%+%zz%4"), "100%+%zz%4");
}

}  // namespace
}  // namespace Pelmar::Engine
