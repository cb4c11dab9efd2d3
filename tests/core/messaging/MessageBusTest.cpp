/*
 * Sends numbered messages over the static MessageBus and compares one string that records who
 * heard what, in order. Subscriptions are tied to Engine::Object owners or to none, and last for
 * good or for one message. The tests change them before, during and after a delivery, so the
 * expected strings fix both the order and the set of listeners.
 */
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
    // Each call adds label and value, as in "a2 ", so heard shows repeats and order too. The
    // callback holds this, so it must not outlive the fixture.
    MessageCallback<Count> Note(const std::string& label) {
        return [this, label](const Count& count) { heard += label + std::to_string(count.value) + " "; };
    }

    Engine::Object a, b, c, d;
    std::string heard;
};

TEST_F(MessageBusTest, OnlyTheExactTypeIsDeliveredAndEachSubscriptionCounts) {
    // Nobody listens yet: the message is dropped and not kept for later subscribers.
    MessageBus::Send(Count(0));
    MessageBus::Subscribe<Count>(a, Note("a"));
    MessageBus::Subscribe<Count>(a, Note("a"));
    MessageBus::SubscribeOnce<Count>(b, Note("b"));
    MessageBus::Send(SpecialCount(1));
    // The explicit template argument sends this as a Count, so it is heard, while the SpecialCount
    // above reaches no Count subscriber.
    MessageBus::Send<Count>(SpecialCount(2));
    // Takes away one of the two subscriptions of a, hence a single "a3".
    MessageBus::UnSubscribe<Count>(a);
    MessageBus::Send(Count(3));

    EXPECT_EQ(heard, "a2 a2 b2 a3 ");
}

TEST_F(MessageBusTest, ChangesDuringADeliveryDoNotChangeWhoHearsIt) {
    // While message 1 is under way, b still hears it though already unsubscribed, and c starts
    // with message 2. The owner d, subscribed once during the delivery, hears neither.
    MessageBus::SubscribeOnce<Count>(a, [&](const Count&) {
        MessageBus::UnSubscribe<Count>(b);
        MessageBus::Subscribe<Count>(c, Note("new"));
        MessageBus::SubscribeOnce<Count>(d, Note("never"));
    });
    MessageBus::Subscribe<Count>(b, Note("b"));
    MessageBus::Send(Count(1));
    MessageBus::Send(Count(2));

    EXPECT_EQ(heard, "b1 new2 ");
}

TEST_F(MessageBusTest, AnOwnerSubscribedOnceAndForGoodIsHeardOnceFromThenOnInItsFirstPlace) {
    MessageBus::SubscribeOnce<Count>(a, Note("a"));
    MessageBus::Subscribe<Count>(b, Note("b"));
    // On message 1 both subscriptions of a are heard, the lasting one after b. From message 2 on,
    // the lasting one has moved to the front, ahead of b.
    MessageBus::Subscribe<Count>(a, Note("a"));
    MessageBus::Send(Count(1));
    MessageBus::Send(Count(2));
    EXPECT_EQ(heard, "a1 b1 a1 a2 b2 ");

    // Unsubscribed before any message, such an owner keeps its subscription for good.
    heard.clear();
    MessageBus::SubscribeOnce<Count>(c, Note("c"));
    MessageBus::Subscribe<Count>(c, Note("c"));
    MessageBus::UnSubscribe<Count>(c);
    MessageBus::Send(Count(3));
    MessageBus::Send(Count(4));
    EXPECT_EQ(heard, "a3 b3 c3 a4 b4 c4 ");

    // And one subscribed for the next message only is neither heard nor kept.
    heard.clear();
    MessageBus::SubscribeOnce<Count>(d, Note("d"));
    MessageBus::UnSubscribe<Count>(d);
    MessageBus::Subscribe<Count>(d, Note("d"));
    MessageBus::Send(Count(5));
    MessageBus::Send(Count(6));
    EXPECT_EQ(heard, "a5 b5 c5 d5 a6 b6 c6 d6 ");
}

TEST_F(MessageBusTest, ANestedMessageIsDeliveredAtOnce) {
    MessageBus::Subscribe<Count>([](const Count& count) {
        // The condition ends the recursion, as message 2 would otherwise send itself again.
        if (count.value == 1) MessageBus::Send(Count(2));
    });
    // Subscribed once, a hears the nested 2 before the outer 1, since both deliveries began before
    // it was used up; 3 comes too late.
    MessageBus::SubscribeOnce<Count>(a, Note("a"));
    MessageBus::Send(Count(1));
    MessageBus::Send(Count(3));

    EXPECT_EQ(heard, "a2 a1 ");
}

TEST_F(MessageBusTest, ACallbackMayDestroyALaterSubscriberAndEmptyTheBus) {
    auto screen = std::make_unique<Engine::Object>();
    MessageBus::Subscribe<Count>([&](const Count&) {
        // The owner dies before its turn, so "gone" is skipped. The subscriber a still hears
        // message 1 although the bus has been emptied, and message 2 finds nobody.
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
