/*
 * Checks that work runs on other threads while its follow-up runs on the main one, in the order of
 * starting, and that failures and the end of the runtime are handled. Semaphores hold work back so
 * that the outcome does not depend on timing.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <semaphore>
#include <thread>

#include "engine/tasks/Workers.hpp"
#include "support/RuntimeTest.hpp"

namespace Pelmar::Engine {
namespace {

using WorkersTest = Testing::RuntimeTest;

TEST_F(WorkersTest, FramesGoOnDuringTheWorkAndTheResultComesBackOnTheMainThread) {
    std::binary_semaphore gate(0);
    std::thread::id worker, receiver;
    Workers::RunThen(
        [&] {
            gate.acquire();
            return std::this_thread::get_id();
        },
        [&](std::thread::id id) {
            worker = id;
            receiver = std::this_thread::get_id();
        });
    // The work is still held at the gate, so these frames would hang if they waited for it.
    Step(3);
    // A default id belongs to no thread, so the follow-up has not run yet.
    EXPECT_EQ(receiver, std::thread::id());

    gate.release();
    while (receiver == std::thread::id()) Step();
    EXPECT_EQ(receiver, std::this_thread::get_id());
    EXPECT_NE(worker, receiver);
}

TEST_F(WorkersTest, SettlingFinishesEverythingInTheOrderItWasStarted) {
    std::vector<int> order;
    std::binary_semaphore gate(0);
    // This work can end only after the second has opened the gate, yet its follow-up must come
    // first.
    Workers::RunThen([&] { gate.acquire(); },
                     [&] {
                         order.push_back(1);
                         // Started while settling, and still finished before Settle returns.
                         Workers::RunThen([] { return 3; }, [&](int value) { order.push_back(value); });
                     });
    Workers::RunThen([&] { gate.release(); }, [&] { order.push_back(2); });
    Workers::Settle();
    EXPECT_THAT(order, ::testing::ElementsAre(1, 2, 3));
}

TEST_F(WorkersTest, AFailureReachesWhoeverAsksOrElseTheLog) {
    const auto fail = [] { throw std::runtime_error("cracked"); };
    const Task<> task = Workers::Run(fail);
    EXPECT_THROW(task.Result(), std::runtime_error);
    EXPECT_TRUE(task.Failed());

    // After a failure the follow-up is left out and the error is logged.
    Workers::RunThen(fail, [] { ADD_FAILURE(); });
    Workers::Settle();
    EXPECT_THAT(log.TakeErrors(), ::testing::ElementsAre("cracked"));
}

TEST(Workers, QueuedWorkIsCarriedOutBeforeTheGameEnds) {
    std::atomic<int> written = 0;
    {
        Runtime runtime;
        // All 50 pieces of work are done as the runtime ends, but no follow-up is called, as no
        // frame comes after them.
        for (int file = 0; file < 50; ++file) Workers::RunThen([&] { ++written; }, [] { ADD_FAILURE(); });
    }
    EXPECT_EQ(written, 50);
}

}  // namespace
}  // namespace Pelmar::Engine
