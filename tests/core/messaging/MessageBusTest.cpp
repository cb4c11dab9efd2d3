#include <gtest/gtest.h>

#include "core/messaging/MessageBus.hpp"
#include "support/RuntimeTest.hpp"

namespace Pelmar {
namespace {

using Count = GenericMessage<int>;
struct SpecialCount : Count {
    using Count::Count;
};

class MessageBusTest : public Testing::RuntimeTest {
protected:
    MessageCallback<Count> Note(const std::string& label) {
        return [this, label](const Count& count) { heard += label + std::to_string(count.value) + " "; };
    }

    Engine::Object a, b;
    std::string heard;
};

TEST_F(MessageBusTest, OnlyTheExactTypeIsDeliveredAndEachSubscriptionCounts) {
    MessageBus::Send(Count(0));
    MessageBus::Subscribe<Count>(a, Note("a"));
    MessageBus::Subscribe<Count>(a, Note("a"));
    MessageBus::SubscribeOnce<Count>(b, Note("b"));
    MessageBus::Send(SpecialCount(1));
    MessageBus::Send<Count>(SpecialCount(2));
    MessageBus::UnSubscribe<Count>(a);
    MessageBus::Send(Count(3));

    EXPECT_EQ(heard, "a2 a2 b2 a3 ");
}

TEST_F(MessageBusTest, ChangesDuringADeliveryDoNotChangeWhoHearsIt) {
    MessageBus::SubscribeOnce<Count>(a, [&](const Count&) {
        MessageBus::UnSubscribe<Count>(b);
        MessageBus::Subscribe<Count>(a, Note("new"));
        MessageBus::SubscribeOnce<Count>(a, Note("never"));
    });
    MessageBus::Subscribe<Count>(b, Note("b"));
    MessageBus::Send(Count(1));
    MessageBus::Send(Count(2));

    EXPECT_EQ(heard, "b1 new2 ");
}

TEST_F(MessageBusTest, ANestedMessageIsDeliveredAtOnce) {
    MessageBus::Subscribe<Count>([](const Count& count) {
        if (count.value == 1) MessageBus::Send(Count(2));
    });
    MessageBus::SubscribeOnce<Count>(a, Note("a"));
    MessageBus::Send(Count(1));
    MessageBus::Send(Count(3));

    EXPECT_EQ(heard, "a2 a1 ");
}

TEST_F(MessageBusTest, ACallbackMayDestroyALaterSubscriberAndEmptyTheBus) {
    auto screen = std::make_unique<Engine::Object>();
    MessageBus::Subscribe<Count>([&](const Count&) {
        screen.reset();
        MessageBus::UnSubscribeAll();
    });
    MessageBus::Subscribe<Count>(*screen, Note("gone"));
    MessageBus::Subscribe<Count>(a, Note("a"));
    MessageBus::Send(Count(1));
    MessageBus::Send(Count(2));

    EXPECT_EQ(heard, "a1 ");
}

}  // namespace
}  // namespace Pelmar
