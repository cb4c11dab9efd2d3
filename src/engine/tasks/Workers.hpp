#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/tasks/Task.hpp"

/// Runs work off the main thread and brings its result back. Call these functions on the main thread.
///
/// The work must own what it uses, and may touch neither the scene nor anything else behind `Runtime::Get` (`Paths`,
/// `Resources`, `Clock`...). It is destroyed on the main thread. Work still queued when the game ends is carried out,
/// but its continuation is dropped.
namespace Pelmar::Engine::Workers {

/// Each lane has its own threads, so that a slow server never holds up work on this machine.
enum class Lane { Local, Network };

/// How much of each frame the continuations of finished tasks may take.
enum class LoadingPriority { Normal, High };
void SetLoadingPriority(LoadingPriority priority);

void Submit(std::shared_ptr<Job> job, Lane lane);

/// Blocks until every task, and every task that a continuation starts, is done.
void Settle();
/// Makes every frame's completions phase a `Settle`, so that a run does not depend on the speed of the threads.
void SetSettleEachFrame(bool settle);

namespace Detail {

struct NoContinuation {};

template <class Fn, class Then, class T = std::invoke_result_t<Fn&>>
class FunctionJob final : public Task<T>::State {
public:
    FunctionJob(Fn work, Then then) : work_(std::move(work)), then_(std::move(then)) {}

    void Work() override {
        if constexpr (std::is_void_v<T>) {
            (*work_)();
            this->value.emplace();
        } else {
            this->value.emplace((*work_)());
        }
    }

    void Finish() override {
        work_.reset();
        [[maybe_unused]] Then then = std::move(then_);
        if constexpr (!std::is_same_v<Then, NoContinuation>) {
            if (this->failure) std::rethrow_exception(this->failure);
            if constexpr (std::is_void_v<T>) {
                then();
            } else {
                then(std::move(*this->value));
            }
        }
    }

private:
    std::optional<Fn> work_;
    Then then_;
};

}  // namespace Detail

/// Starts `work`; the task holds what it returns or throws.
template <class Fn>
Task<std::invoke_result_t<Fn&>> Run(Fn work, Lane lane = Lane::Local) {
    auto job =
        std::make_shared<Detail::FunctionJob<Fn, Detail::NoContinuation>>(std::move(work), Detail::NoContinuation{});
    Submit(job, lane);
    return Task<std::invoke_result_t<Fn&>>(std::move(job));
}

/// Starts `work`, and in a later frame calls `then` on the main thread with what it returned. Wrap `then` in `Guard`
/// when it uses an object that may be gone. Work that throws is logged, and `then` is not called.
template <class Fn, class Then>
void RunThen(Fn work, Then then) {
    Submit(std::make_shared<Detail::FunctionJob<Fn, Then>>(std::move(work), std::move(then)), Lane::Local);
}

}  // namespace Pelmar::Engine::Workers
