#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/runtime/Handle.hpp"

namespace Pelmar::Engine {

class Component;
class RunningRoutine;

/// What a routine can wait for. Each lets at least the rest of the frame pass, except `EndOfFrame`.
namespace Wait {
struct NextFrame {};
/// After the frame has been drawn.
struct EndOfFrame {};
struct Seconds {
    float seconds;
};
struct RealSeconds {
    float seconds;
};
/// Checked at once and then every frame.
struct Until {
    std::function<bool()> condition;
};
}  // namespace Wait

/// Work that waits across frames, written as a coroutine and run by `Component::StartRoutine`:
///
///     Routine Door::Open(float delay) {
///         co_await Wait::Seconds{delay};
///         auto request = Load("creak");  // anything with `IsDone()`, or a pointer to it
///         co_await request;
///         auto swing = Swing();          // another routine, which runs as part of this one
///         co_await swing;
///     }
///
/// Only the plain waits may be written inside the `co_await`; everything else must be named first, because g++ 12 frees
/// the captures and aggregates of such an expression twice. Take parameters by value, and do not write a routine as a
/// capturing lambda: the captures die before the routine does.
class [[nodiscard]] Routine {
public:
    class promise_type;

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame_) frame_.destroy();
    }

private:
    friend class RunningRoutine;
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// A started routine. Handles to it read as none once it has finished or been stopped.
class RunningRoutine final : public Object {
public:
    RunningRoutine(Component& host, Routine routine);

    /// Safe from inside the routine, which then ends at its next wait.
    void Stop();

private:
    friend class Routine::promise_type;
    friend class RoutineScheduler;

    bool IsOver() const;
    void ResumeIfDue(bool atEndOfFrame);
    void Resume();

    Handle<Component> host_;
    std::uint32_t hostEpoch_;
    Routine routine_;
    std::coroutine_handle<> innermost_;
    std::function<bool()> condition_;
    std::uint64_t suspendedInFrame_ = 0;
    bool waitsForEndOfFrame_ = false;
    bool stopped_ = false;
};

class Routine::promise_type {
    struct Pause {
        bool over;

        bool await_ready() const { return over; }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const {}
    };
    struct Enter {
        Frame inner;

        bool await_ready() const { return inner.done(); }
        std::coroutine_handle<> await_suspend(Frame outer) const;
        void await_resume() const;
    };
    struct Leave {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
        void await_resume() const noexcept {}
    };

public:
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    Leave final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure_ = std::current_exception(); }

    Pause await_transform(Wait::NextFrame);
    Pause await_transform(Wait::EndOfFrame);
    Pause await_transform(Wait::Seconds wait);
    Pause await_transform(Wait::RealSeconds wait);
    Pause await_transform(Wait::Until& wait) { return PauseUntil(wait.condition); }
    Enter await_transform(Routine& inner) { return {inner.frame_}; }
    Pause await_transform(Handle<RunningRoutine>& other);

    template <class Request>
    requires requires(Request& request) { request.IsDone(); }
    Pause await_transform(Request& request) {
        return PauseUntil([&request] { return request.IsDone(); });
    }
    template <class Pointer>
    requires requires(Pointer& request) { request->IsDone(); }
    Pause await_transform(Pointer& request) {
        return PauseUntil([&request] { return !request || request->IsDone(); });
    }
    /// Name the value first: `auto wait = ...; co_await wait;`.
    template <class Temporary>
    requires(!std::is_reference_v<Temporary>) void await_transform(const Temporary&&) = delete;

private:
    friend class RunningRoutine;

    Pause PauseUntil(std::function<bool()> condition);
    Pause Suspend(std::function<bool()> condition, bool untilEndOfFrame = false);

    RunningRoutine* running_ = nullptr;
    std::coroutine_handle<> outer_;
    std::exception_ptr failure_;
};

}  // namespace Pelmar::Engine

namespace Pelmar {
using Engine::Routine;
namespace Wait = Engine::Wait;
}  // namespace Pelmar
