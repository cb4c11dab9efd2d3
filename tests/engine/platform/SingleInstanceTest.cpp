#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/platform/system/SingleInstance.hpp"
#include "support/TemporaryFolder.hpp"

namespace Pelmar::Engine {
namespace {

TEST(SingleInstance, ALaterLaunchHandsItsLinkOverUntilTheFirstHasEnded) {
    const Testing::TemporaryFolder root;
    const std::string data = root / std::string(200, 'x');
    ASSERT_TRUE(Files::CreateFolder(data));
    {
        SingleInstance first(data, "vorlin://own");
        ASSERT_EQ(first.Outcome(), SingleInstance::Role::Primary) << first.Error();
        EXPECT_EQ(SingleInstance(data, "vorlin://a").Outcome(), SingleInstance::Role::HandedOver);
        EXPECT_EQ(SingleInstance(data, "").Outcome(), SingleInstance::Role::HandedOver);
        EXPECT_EQ(SingleInstance(data, std::string(5000, 'a')).Outcome(), SingleInstance::Role::Failed);
        EXPECT_EQ(first.Receive(), "vorlin://a");
        EXPECT_EQ(first.Receive(), "");
        EXPECT_FALSE(first.Receive());

        struct stat status;
        ASSERT_EQ(::stat((data + "/.instance").c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & (S_IRWXG | S_IRWXO), 0u);
    }
    SingleInstance next(data, "");
    EXPECT_EQ(next.Outcome(), SingleInstance::Role::Primary);
    EXPECT_EQ(SingleInstance(data, "vorlin://b").Outcome(), SingleInstance::Role::HandedOver);
    EXPECT_EQ(next.Receive(), "vorlin://b");
}

}  // namespace
}  // namespace Pelmar::Engine
