#pragma once

namespace Pelmar::Vorlin {

/// A haptic tick that logs each attempt. Screens use `DeviceUtility::PlayHapticFeedback`.
class HapticManager {
public:
    HapticManager();

    /// Gives whether the device performed it.
    static bool HapticFeedback();

private:
    int hapticFeedbackConstantsKey_;
};

}  // namespace Pelmar::Vorlin
