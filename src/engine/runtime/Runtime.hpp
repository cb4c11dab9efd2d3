#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/Event.hpp"

namespace Pelmar::Engine {

/// The stages of a frame, in order. An engine service joins one by subscribing to `Runtime::On`.
enum class Phase {
    Input,         ///< window events become touches and keys
    Pointers,      ///< pointer events
    Gestures,      ///< gesture recognisers
    PhysicsHooks,  ///< `OnPhysicsStep`; this and the next run once for each physics step that is due
    Physics,
    Update,       ///< `OnUpdate`
    Completions,  ///< results of workers and requests
    Routines,
    Tweens,
    AfterUpdate,  ///< `OnAfterUpdate`
    Effects,      ///< particles and sound
    Destruction,  ///< what was destroyed during the frame goes away
    Layout,       ///< interface rebuilds
    Draw,
    EndOfFrame,
};

/// One run of the game: it steps the frames and owns all process-wide state, as lazily made services. At most one
/// exists at a time. Its end destroys the scene and then the services, newest first. Main thread only.
class Runtime {
public:
    Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static bool Exists() { return current_ != nullptr; }
    static Runtime& Current();

    /// The run's one `T`, default-constructed on first use. An interface must have been given with `Provide`.
    template <class T>
    static T& Get() {
        if (T* service = Find<T>()) return *service;
        if constexpr (std::is_default_constructible_v<T>) {
            return Provide<T>(std::make_unique<T>());
        } else {
            ThrowMissingService(typeid(T));
        }
    }

    /// The run's `T` if it has been made.
    template <class T>
    static T* Find() {
        const std::size_t key = KeyOf<T>();
        return current_ && key < current_->byKey_.size() ? static_cast<T*>(current_->byKey_[key]) : nullptr;
    }

    /// Makes `service` the run's `T`. An earlier one stays alive until the run ends, for those who still refer to it.
    template <class T>
    static T& Provide(std::unique_ptr<T> service) {
        T& provided = *service;
        Current().Adopt(KeyOf<T>(), {service.release(), [](void* erased) { delete static_cast<T*>(erased); }});
        return provided;
    }

    static Event<>& On(Phase phase) { return Current().phases_[static_cast<std::size_t>(phase)]; }

    /// Runs one frame that lasted `realSeconds`.
    void Step(float realSeconds);

    bool HasFocus() const { return hasFocus_; }
    /// On a change, raises `FocusChanged`, which runs the components' focus hooks.
    void SetFocus(bool hasFocus);
    Event<bool> FocusChanged;

    /// Asks the loop that steps the frames to end after this one.
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    /// Raises `Quitting` once, which runs the components' quit hooks. Ending a runtime without it acts like a kill.
    void Quit();
    Event<> Quitting;

    /// True while the scene and the services are being destroyed.
    bool IsEnding() const { return ending_; }
    /// Raised at the end while every service still stands; the scene empties itself here.
    Event<> Ending;

private:
    using Erased = std::unique_ptr<void, void (*)(void*)>;
    struct Service {
        std::size_t key;
        Erased instance;
    };

    template <class T>
    static std::size_t KeyOf() {
        static const std::size_t key = NextKey();
        return key;
    }
    static std::size_t NextKey();
    [[noreturn]] static void ThrowMissingService(const std::type_info& type);

    void Adopt(std::size_t key, Erased instance);
    void Run(Phase phase);

    static Runtime* current_;

    std::array<Event<>, static_cast<std::size_t>(Phase::EndOfFrame) + 1> phases_;
    std::vector<Service> services_;
    std::vector<void*> byKey_;
    bool hasFocus_ = true;
    bool quitRequested_ = false;
    bool hasQuit_ = false;
    bool ending_ = false;
};

}  // namespace Pelmar::Engine
