#pragma once

/// Records the screen during a replay where the system offers that, which this platform does not.
namespace Pelmar::Plugins::ScreenRecorder {

inline bool IsRecording() {
    return false;
}
inline void Start() {}
inline void Stop() {}

}  // namespace Pelmar::Plugins::ScreenRecorder
