/*
 * Steps the frames by raising one event per phase, and owns the services that hold the run's
 * state, the frame clock among them. `Step` advances the clock, then runs input, the physics steps
 * that are due and the remaining phases. A key per type indexes `byKey_` for lookup, while
 * `services_` keeps the order of making, which the destructor walks backwards. Phases run under
 * `Log::Protect`, so a `std::exception` from a listener ends that phase's raise but not the frame.
 */
#include "engine/runtime/Runtime.hpp"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <utility>

#include "engine/runtime/FreedMemory.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/runtime/TypeName.hpp"

namespace Pelmar::Engine {
namespace {

struct FrameClock {
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    double now = 0;
    double realNow = 0;
    double sincePhysicsStep = 0;
    std::uint64_t frameCount = 0;

    void Advance(float realSeconds) {
        realDelta = realSeconds;
        // The cap comes before the scale and limits how many physics steps a long stall can bring;
        // `realDelta` stays uncapped.
        delta = std::min(realSeconds, Time::kMaxDelta) * scale;
        realNow += realDelta;
        now += delta;
        sincePhysicsStep += delta;
        ++frameCount;
    }

    bool TakePhysicsStep() {
        // What is left carries over to later frames: if the step were 0.02, a sum of 0.05 would
        // give two steps and leave about 0.01.
        if (sincePhysicsStep < Time::kPhysicsStep) return false;
        sincePhysicsStep -= Time::kPhysicsStep;
        return true;
    }
};

}  // namespace

namespace Time {

float Delta() {
    return Runtime::Get<FrameClock>().delta;
}
double Now() {
    return Runtime::Get<FrameClock>().now;
}
float RealDelta() {
    return Runtime::Get<FrameClock>().realDelta;
}
double RealNow() {
    return Runtime::Get<FrameClock>().realNow;
}
float Scale() {
    return Runtime::Get<FrameClock>().scale;
}
void SetScale(float scale) {
    Runtime::Get<FrameClock>().scale = scale;
}
std::uint64_t FrameCount() {
    return Runtime::Get<FrameClock>().frameCount;
}
float PhysicsStepFraction() {
    return static_cast<float>(Runtime::Get<FrameClock>().sincePhysicsStep / kPhysicsStep);
}

}  // namespace Time

Runtime* Runtime::current_ = nullptr;

Runtime::Runtime() {
    if (current_) throw std::logic_error("A runtime already exists");
    // Set before the first `Get`, because making a service goes through `Current`.
    current_ = this;
    Get<FrameClock>();
    Get<FreedMemory>();
}

Runtime::~Runtime() {
    ending_ = true;
    Log::Protect([&] { Ending.Raise(); });
    for (Event<>& phase : phases_) phase.Clear();
    // A service's destructor may still ask for another, so the list can grow while it is emptied.
    while (!services_.empty()) {
        const Service newest = std::move(services_.back());
        services_.pop_back();
        // Cleared before the destructor runs at the end of this pass, so `Find` no longer returns
        // the dying service. One that `Provide` replaced leaves its successor's entry alone.
        if (byKey_[newest.key] == newest.instance.get()) byKey_[newest.key] = nullptr;
    }
    current_ = nullptr;
    Log::SetFilter(Log::Level::Message);
}

Runtime& Runtime::Current() {
    if (!current_) throw std::logic_error("No runtime exists");
    return *current_;
}

void Runtime::Step(float realSeconds) {
    FrameClock& clock = Get<FrameClock>();
    clock.Advance(realSeconds);

    for (const Phase phase : {Phase::Input, Phase::Pointers, Phase::Gestures}) Run(phase);
    while (clock.TakePhysicsStep()) {
        Run(Phase::PhysicsHooks);
        Run(Phase::Physics);
    }
    for (auto phase = static_cast<std::size_t>(Phase::Update); phase < phases_.size(); ++phase) {
        Run(static_cast<Phase>(phase));
    }
}

void Runtime::SetFocus(bool hasFocus) {
    if (std::exchange(hasFocus_, hasFocus) != hasFocus) Log::Protect([&] { FocusChanged.Raise(hasFocus); });
}

void Runtime::Quit() {
    // The flag is set before the raise, so a listener that calls `Quit` again raises nothing.
    if (!std::exchange(hasQuit_, true)) Log::Protect([&] { Quitting.Raise(); });
}

std::size_t Runtime::NextKey() {
    static std::atomic<std::size_t> next = 0;
    // Keys last for the whole process, so a later runtime finds each type under the same index.
    return next++;
}

void Runtime::ThrowMissingService(const std::type_info& type) {
    throw std::logic_error("No " + NameOf(type).fullName + " has been provided");
}

void Runtime::Adopt(std::size_t key, Erased instance) {
    if (key >= byKey_.size()) byKey_.resize(key + 1);
    byKey_[key] = instance.get();
    services_.push_back({key, std::move(instance)});
}

void Runtime::Run(Phase phase) {
    Log::Protect([&] { On(phase).Raise(); });
}

}  // namespace Pelmar::Engine
