#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace Pelmar::Engine {

/// A piece of work as the worker threads see it.
class Job {
public:
    virtual ~Job() = default;

    /// On a worker thread.
    virtual void Work() {}
    /// On the main thread, once the work has ended and `done` is set. What it throws is logged.
    virtual void Finish() {}

    /// Blocks the main thread until the work has ended, and finishes the job.
    void Wait();

    bool done = false;
    std::exception_ptr failure;
};

/// The result of work under way, for the main thread. Copies share it, and dropping them does not stop the work.
/// A task becomes done in the completions phase of a frame, or when it is waited for.
template <class T = void>
class Task {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    struct State : Job {
        std::optional<Value> value;
    };

    explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

    /// A task that is done from the start.
    static Task Completed(Value value = {}) {
        auto state = std::make_shared<State>();
        state->value.emplace(std::move(value));
        state->done = true;
        return Task(std::move(state));
    }

    bool IsDone() const { return state_->done; }
    /// Whether the work has ended by throwing.
    bool Failed() const { return IsDone() && state_->failure; }

    /// Blocks until the task is done. What the work threw is thrown here.
    Value& Result() const {
        state_->Wait();
        if (state_->failure) std::rethrow_exception(state_->failure);
        return *state_->value;
    }

private:
    std::shared_ptr<State> state_;
};

}  // namespace Pelmar::Engine
