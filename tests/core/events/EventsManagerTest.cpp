/*
 * Pins down the order in which the events manager delivers. Handlers belong to a slice, and
 * optionally to an owner, and each event runs through the slices one by one. The fixture's
 * handlers append their labels to one string, so a whole delivery can be compared as text.
 * Requests made inside a handler are queued, and several tests depend on what has already run by
 * the time the outer Invoke returns.
 */
#include <gtest/gtest.h>

#include "core/events/EventsManager.hpp"
#include "support/RuntimeTest.hpp"

namespace Pelmar::Utility::Events {
namespace {

struct Add : BaseEvent {
    std::string gem;
};
// Derives from Add, so one event can reach handlers of three levels. Finish stands outside that
// line.
struct Paint : Add {
    int slot = 0;
};
struct Finish : BaseEvent {};

class EventsManagerTest : public Testing::RuntimeTest {
protected:
    template <class T>
    void Listen(std::string_view slice, const std::string& label) {
        EventsManager::RegisterEvent<T>(slice, [this, label](const T&) { heard += label + " "; });
    }

    template <class T>
    std::string Raise() {
        // Empties the record first, so the result holds this event and whatever its handlers
        // queued.
        heard.clear();
        EventsManager::Invoke<T>(nullptr);
        return heard;
    }

    std::string heard;
};

TEST_F(EventsManagerTest, DeliversSliceBySliceFromTheNamedTypeUpToTheBase) {
    Listen<BaseEvent>("a", "a.any");
    Listen<Add>("a", "a.add");
    Listen<Paint>("b", "b.paint");
    Listen<Paint>("a", "a.paint");
    Listen<Add>("a", "a.add2");

    // The whole of slice a comes before b. Within a slice, handlers of the most derived type come
    // first, and those of one type keep the order in which they were registered.
    EXPECT_EQ(Raise<Paint>(), "a.paint a.add a.add2 a.any b.paint ");
    heard.clear();
    // The type named in the call decides, not the object passed, so the Paint handlers stay
    // silent.
    EventsManager::Invoke<Add>(nullptr, Paint{});
    EXPECT_EQ(heard, "a.add a.add2 a.any ");
}

TEST_F(EventsManagerTest, ASliceTakesThePlaceMostRecentlyVacated) {
    for (const char* slice : {"1", "2", "3"}) Listen<Add>(slice, slice);
    EventsManager::DisableEvents("1");
    // Disabling "1" freed the first place, which "4" now takes. On its return "1" finds no free
    // place and goes to the end.
    Listen<Add>("4", "4");
    EventsManager::EnableEvents("1");
    EXPECT_EQ(Raise<Add>(), "4 2 3 1 ");

    EventsManager::UnregisterEvents("4");
    // "4" left the first place and then "3" the third. "5" takes the third, being the latest
    // vacated, and "6" the first.
    EventsManager::UnregisterEvents("3");
    for (const char* slice : {"5", "6"}) Listen<Add>(slice, slice);
    EXPECT_EQ(Raise<Add>(), "6 2 5 1 ");
}

TEST_F(EventsManagerTest, ADisabledSliceTakesHandlersAndOutlastsBeingDropped) {
    Listen<Add>("a", "first");
    Listen<Add>("b", "other");
    EventsManager::DisableEvents("a");
    Listen<Add>("a", "second");
    EventsManager::UnregisterEvents("a");
    // Neither dropping the slice nor clearing everything removes the handlers of a disabled slice;
    // they return once it is enabled.
    EventsManager::Clear();
    EXPECT_EQ(Raise<Add>(), "");

    EventsManager::EnableEvents("a");
    EXPECT_EQ(Raise<Add>(), "first second ");
}

TEST_F(EventsManagerTest, EachOwnerEnablesDisablesAndDropsOnlyItsOwnPartOfASlice) {
    const Engine::Object first;
    const Engine::Object second;
    EventsManager::RegisterEvent<Add>("game", first, [this](const Add&) { heard += "first "; });
    EventsManager::RegisterEvent<Add>("game", second, [this](const Add&) { heard += "second "; });
    Listen<Add>("game", "ownerless");

    EventsManager::DisableEvents("game", first);
    EXPECT_EQ(Raise<Add>(), "second ownerless ");
    EventsManager::UnregisterEvents("game", second);
    // Without an owner, the call drops only the handlers registered without one. The disabled part
    // of the first owner remains.
    EventsManager::UnregisterEvents("game");
    EXPECT_EQ(Raise<Add>(), "");
    // Each part takes a place of its own, as a slice does.
    Listen<Add>("other", "other");
    // The places were vacated in the order first, second, ownerless. "other" took the ownerless
    // place, so this part gets the second one and is heard before it.
    EventsManager::EnableEvents("game", first);
    EXPECT_EQ(Raise<Add>(), "first other ");
}

TEST_F(EventsManagerTest, WhatHandlersAskForWaitsItsTurn) {
    // The requests run in order after the current delivery. So a.add is still heard, the first
    // Finish reaches a before it is dropped, and the second finds only b.
    EventsManager::RegisterEvent<Add>("a", [&](const Add&) {
        EventsManager::Invoke<Finish>(nullptr);
        EventsManager::UnregisterEvents("a");
        Listen<Finish>("b", "b.finish");
        EventsManager::Invoke<Finish>(nullptr);
    });
    Listen<Add>("a", "a.add");
    Listen<Finish>("a", "a.finish");

    EXPECT_EQ(Raise<Add>(), "a.add a.finish b.finish ");
}

TEST_F(EventsManagerTest, AQueuedEventOwnsItsDataAndOutlivesItsSenderAndListeners) {
    auto screen = std::make_unique<Engine::Object>();
    // The handlers owned by the screen must not run, because the screen is destroyed before the
    // queued event is delivered.
    EventsManager::RegisterEvent<Add>("screen", *screen, [](const Add&) { ADD_FAILURE(); });
    EventsManager::RegisterEvent<Add>("screen", *screen, [](Engine::Object*, const Add&) { ADD_FAILURE(); });
    EventsManager::RegisterEvent<Add>([&](Engine::Object* sender, const Add& add) {
        EXPECT_EQ(sender, nullptr);
        heard = add.gem;
    });
    EventsManager::RegisterEvent<Finish>([&](const Finish&) {
        // The event is queued with the screen as its sender, and the screen is destroyed on the
        // next line. The handler must then get a null sender and an intact copy of the text.
        EventsManager::Invoke<Paint>(screen.get(), {{.gem = "a name too long for a short string"}, 3});
        screen.reset();
    });

    EXPECT_EQ(Raise<Finish>(), "a name too long for a short string");
}

TEST_F(EventsManagerTest, AFailingHandlerEndsItsDeliveryButNotTheQueue) {
    EventsManager::RegisterEvent<Add>("a", [](const Add&) {
        EventsManager::Invoke<Finish>(nullptr);
        throw std::runtime_error("broken");
    });
    Listen<Add>("a", "add");
    Listen<Finish>("a", "finish");

    // The exception reaches the caller only after the queue has run, so "finish" is already
    // recorded, while "add" is skipped.
    EXPECT_THROW(Raise<Add>(), std::runtime_error);
    EXPECT_EQ(heard, "finish ");
    // A further event is delivered as usual, so the failure has not blocked the queue.
    EXPECT_EQ(Raise<Finish>(), "finish ");
}

}  // namespace
}  // namespace Pelmar::Utility::Events
