/*
 * Runs jobs on two crews of threads and finishes them on the main thread. A submitted job waits in
 * its crew's queue, is worked on by one thread, and then lies in `ended_` until the completions
 * phase, a settle or a wait takes it out. One mutex guards the queues, the idle counts and
 * `ended_`, and it is released while a job's own code runs.
 */
#include "engine/tasks/Workers.hpp"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/runtime/Log.hpp"
#include "engine/runtime/Runtime.hpp"

namespace Pelmar::Engine {
namespace {

constexpr std::size_t kLocalThreads = 3;
constexpr std::size_t kNetworkThreads = 6;
constexpr std::chrono::milliseconds kNormalFrameBudget(4);
constexpr std::chrono::milliseconds kHighFrameBudget(50);

class WorkerPool final : public Object {
public:
    WorkerPool() {
        Runtime::On(Phase::Completions).Subscribe(*this, [this] {
            settlesEachFrame ? Settle() : FinishWithinBudget();
        });
    }

    // The flag is set under the mutex so that a thread about to sleep cannot miss it. Joining
    // waits for the queued jobs too, because a thread leaves only when its queue is empty. Jobs
    // left in `ended_` are destroyed without `Finish`.
    ~WorkerPool() override {
        {
            const std::lock_guard lock(mutex_);
            closing_ = true;
        }
        for (Crew* crew : {&local_, &network_}) {
            crew->hasWork.notify_all();
            for (std::thread& thread : crew->threads) thread.join();
        }
    }

    void Submit(std::shared_ptr<Job> job, Workers::Lane lane) {
        Crew& crew = lane == Workers::Lane::Local ? local_ : network_;
        const std::lock_guard lock(mutex_);
        crew.queue.push_back(std::move(job));
        ++unfinished_;
        // A woken thread counts as idle until it has the mutex again, so the queue is compared
        // with the count: with one idle thread and two queued jobs, another thread is started.
        if (crew.queue.size() > crew.idle && crew.threads.size() < crew.size) {
            crew.threads.emplace_back([this, &crew] { Serve(crew); });
        }
        crew.hasWork.notify_one();
    }

    void Settle() {
        // A continuation may submit more jobs, which raises `unfinished_`, so the loop waits
        // afresh after each one.
        while (unfinished_ > 0) {
            // Once all have ended, the order of finishing need not depend on which thread was quickest.
            std::unique_lock lock(mutex_);
            jobEnded_.wait(lock, [&] { return ended_.size() == unfinished_; });
            const auto oldest = std::ranges::min_element(ended_, {}, &Ended::turn);
            Finish(oldest, lock);
        }
    }

    // The job must have been submitted and not yet finished, or the wait would never end.
    void WaitFor(const Job& job) {
        std::unique_lock lock(mutex_);
        const auto find = [&] {
            return std::ranges::find(ended_, &job, [](const Ended& ended) { return ended.job.get(); });
        };
        jobEnded_.wait(lock, [&] { return find() != ended_.end(); });
        Finish(find(), lock);
    }

    bool settlesEachFrame = false;
    std::chrono::milliseconds frameBudget = kNormalFrameBudget;

private:
    struct Crew {
        std::size_t size;
        std::size_t idle = 0;
        std::deque<std::shared_ptr<Job>> queue;
        std::condition_variable hasWork;
        std::vector<std::thread> threads;
    };
    struct Ended {
        std::shared_ptr<Job> job;
        /// The order in which the jobs were started.
        std::uint64_t turn;
    };

    void Serve(Crew& crew) {
        std::unique_lock lock(mutex_);
        while (true) {
            ++crew.idle;
            crew.hasWork.wait(lock, [&] { return closing_ || !crew.queue.empty(); });
            --crew.idle;
            // Awake with an empty queue means that the pool is closing.
            if (crew.queue.empty()) return;
            Ended taken{std::move(crew.queue.front()), nextTurn_++};
            crew.queue.pop_front();

            lock.unlock();
            try {
                taken.job->Work();
            } catch (...) {
                taken.job->failure = std::current_exception();
            }
            lock.lock();
            // Moving the job leaves this thread no share in it, so that it is not destroyed here.
            ended_.push_back(std::move(taken));
            jobEnded_.notify_one();
        }
    }

    void FinishWithinBudget() {
        const auto deadline = std::chrono::steady_clock::now() + frameBudget;
        // The time is checked only between jobs. With a budget of 4 ms and continuations of 3 ms
        // each, two run, taking 6 ms, and the third waits for the next frame.
        while (unfinished_ > 0 && std::chrono::steady_clock::now() < deadline) {
            std::unique_lock lock(mutex_);
            if (ended_.empty()) return;
            Finish(ended_.begin(), lock);
        }
    }

    void Finish(const std::deque<Ended>::iterator& ended, std::unique_lock<std::mutex>& lock) {
        const std::shared_ptr<Job> job = std::move(ended->job);
        ended_.erase(ended);
        --unfinished_;
        // The continuation may call `Submit`, which locks the same mutex. The job is already out
        // of `ended_` and the count, so a nested `Settle` does not wait for it.
        lock.unlock();
        job->done = true;
        Log::Protect([&] { job->Finish(); });
    }

    std::mutex mutex_;
    Crew local_{kLocalThreads};
    Crew network_{kNetworkThreads};
    std::deque<Ended> ended_;
    std::condition_variable jobEnded_;
    std::uint64_t nextTurn_ = 0;
    bool closing_ = false;
    /// Main thread only.
    std::size_t unfinished_ = 0;
};

}  // namespace

void Job::Wait() {
    // A task made by `Completed` was never submitted, and returns here at once.
    if (!done) Runtime::Get<WorkerPool>().WaitFor(*this);
}

namespace Workers {

void SetLoadingPriority(LoadingPriority priority) {
    Runtime::Get<WorkerPool>().frameBudget = priority == LoadingPriority::High ? kHighFrameBudget : kNormalFrameBudget;
}

void Submit(std::shared_ptr<Job> job, Lane lane) {
    Runtime::Get<WorkerPool>().Submit(std::move(job), lane);
}

void Settle() {
    Runtime::Get<WorkerPool>().Settle();
}

void SetSettleEachFrame(bool settle) {
    Runtime::Get<WorkerPool>().settlesEachFrame = settle;
}

}  // namespace Workers

}  // namespace Pelmar::Engine
