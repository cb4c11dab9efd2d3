/*
 * Runs coroutines across frames. A RunningRoutine owns the outermost coroutine, while innermost_
 * marks the nested one to resume next: Enter moves it inward when a routine awaits another, and
 * Leave moves it back out. A wait that is not yet met is recorded by Suspend, and the scheduler's
 * sweeps, one in the Routines phase and one at the end of the frame, resume what is due.
 */
#include "engine/routines/Routine.hpp"

#include <memory>
#include <vector>

#include "engine/runtime/Log.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/scene/Component.hpp"

namespace Pelmar::Engine {

/// Owns the started routines and resumes them, oldest first.
class RoutineScheduler final : public Object {
public:
    RoutineScheduler() {
        Runtime::On(Phase::Routines).Subscribe(*this, [this] { ResumeDue(false); });
        Runtime::On(Phase::EndOfFrame).Subscribe(*this, [this] { ResumeDue(true); });
        // A routine's locals may hold on to services that are newer than this one.
        Runtime::Current().Ending.Subscribe(*this, [this] { routines_.clear(); });
    }

    Handle<RunningRoutine> Start(Component& host, Routine routine) {
        RunningRoutine& running = *routines_.emplace_back(std::make_unique<RunningRoutine>(host, std::move(routine)));
        // Runs the routine to its first wait before StartRoutine returns. That code may start
        // others, and the reference outlives the vector's growth because each routine is allocated
        // on its own.
        running.Resume();
        return &running;
    }

    static bool IsOver(const Handle<RunningRoutine>& routine) { return !routine || routine->IsOver(); }

private:
    void ResumeDue(bool atEndOfFrame) {
        // Routines started during the sweep are appended beyond the count taken here, so they are
        // left for a later sweep. An index stays valid when the vector grows, unlike an iterator.
        for (std::size_t index = 0, count = routines_.size(); index < count; ++index) {
            routines_[index]->ResumeIfDue(atEndOfFrame);
        }
        // Freed only after the sweep: the destructors of a routine's locals may start others.
        std::vector<std::unique_ptr<RunningRoutine>> over;
        for (auto& routine : routines_) {
            // Moving out leaves a null, which the erase below drops before `over` is destroyed.
            if (routine->IsOver()) over.push_back(std::move(routine));
        }
        std::erase(routines_, nullptr);
    }

    std::vector<std::unique_ptr<RunningRoutine>> routines_;
};

Handle<RunningRoutine> Component::StartRoutine(Routine routine) {
    return Runtime::Get<RoutineScheduler>().Start(*this, std::move(routine));
}

RunningRoutine::RunningRoutine(Component& host, Routine routine)
    : host_(&host), hostEpoch_(host.routineEpoch_), routine_(std::move(routine)), innermost_(routine_.frame_) {
    routine_.frame_.promise().running_ = this;
}

void RunningRoutine::Stop() {
    stopped_ = true;
    ExpireHandles();
}

bool RunningRoutine::IsOver() const {
    // The host's epoch was copied at the start, so a change to it ends all the routines started
    // before, without a visit to each.
    return stopped_ || !host_ || host_->routineEpoch_ != hostEpoch_;
}

void RunningRoutine::ResumeIfDue(bool atEndOfFrame) {
    if (IsOver() || waitsForEndOfFrame_ != atEndOfFrame) return;
    // One that paused in frame 10 goes on in frame 11 at the earliest. Waits for the end of the
    // frame are exempt, so they can end in the frame they began in.
    if (!atEndOfFrame && suspendedInFrame_ == Time::FrameCount()) return;
    try {
        if (condition_ && !condition_()) return;
    } catch (const std::exception& exception) {
        Log::Error("{}", exception.what());
        Stop();
        return;
    }
    Resume();
}

void RunningRoutine::Resume() {
    innermost_.resume();
    // Looks at the outermost coroutine only; a nested one that finishes passes control to its
    // outer within the same resume.
    if (!routine_.frame_.done()) return;
    Stop();
    if (const auto failure = routine_.frame_.promise().failure_) Log::Protect([&] { std::rethrow_exception(failure); });
}

std::coroutine_handle<> Routine::promise_type::Enter::await_suspend(Frame outer) const {
    inner.promise().outer_ = outer;
    inner.promise().running_ = outer.promise().running_;
    // Returning the handle starts the inner routine at once, within the same resume, so nesting
    // costs no frame.
    return inner.promise().running_->innermost_ = inner;
}

void Routine::promise_type::Enter::await_resume() const {
    // Rethrown at the outer routine's co_await, which may catch it; a failure that leaves the
    // outermost one is logged by Resume.
    if (inner.promise().failure_) std::rethrow_exception(inner.promise().failure_);
}

std::coroutine_handle<> Routine::promise_type::Leave::await_suspend(Frame finished) const noexcept {
    const promise_type& promise = finished.promise();
    // With no outer routine, or once stopped, control goes back to Resume instead of into more of
    // the routine's code.
    if (!promise.outer_ || promise.running_->IsOver()) return std::noop_coroutine();
    return promise.running_->innermost_ = promise.outer_;
}

auto Routine::promise_type::await_transform(Wait::NextFrame) -> Pause {
    return Suspend({});
}

auto Routine::promise_type::await_transform(Wait::EndOfFrame) -> Pause {
    return Suspend({}, true);
}

auto Routine::promise_type::await_transform(Wait::Seconds wait) -> Pause {
    // The end is fixed when the wait begins: half a second from 10.0 lasts until the first sweep
    // at 10.5 or later. Even zero seconds wait for the next frame.
    return Suspend([end = Time::Now() + wait.seconds] { return Time::Now() >= end; });
}

auto Routine::promise_type::await_transform(Wait::RealSeconds wait) -> Pause {
    return Suspend([end = Time::RealNow() + wait.seconds] { return Time::RealNow() >= end; });
}

auto Routine::promise_type::await_transform(Handle<RunningRoutine>& other) -> Pause {
    return PauseUntil([other] { return RoutineScheduler::IsOver(other); });
}

auto Routine::promise_type::PauseUntil(std::function<bool()> condition) -> Pause {
    // A condition that already holds costs no frame. A routine that is over suspends regardless,
    // so that it runs no further.
    if (!running_->IsOver() && condition()) return {true};
    return Suspend(std::move(condition));
}

auto Routine::promise_type::Suspend(std::function<bool()> condition, bool untilEndOfFrame) -> Pause {
    running_->condition_ = std::move(condition);
    running_->waitsForEndOfFrame_ = untilEndOfFrame;
    running_->suspendedInFrame_ = Time::FrameCount();
    return {false};
}

}  // namespace Pelmar::Engine
