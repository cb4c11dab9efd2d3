/*
 * Asks the device for the haptic feedback of a virtual key and logs each attempt. The constructor
 * stores the key, and the static call reads it from the runtime's instance before passing it to
 * the haptics service.
 */
#include "app/data/feedback/HapticManager.hpp"

#include "engine/runtime/Log.hpp"
#include "engine/runtime/TypeName.hpp"
#include "engine/services/Device.hpp"

namespace Pelmar::Vorlin {

HapticManager::HapticManager() : hapticFeedbackConstantsKey_(Engine::IHaptics::kVirtualKey) {
    const auto& player = Engine::Service<Engine::IHaptics>();
    Log::Message("HapticFeedback INITIALIZED");
    Log::Message("{} is constantKey", hapticFeedbackConstantsKey_);
    // `player` is a reference, so this logs the service's actual class.
    Log::Message("{} is player", Engine::NameOf(typeid(player)).shortName);
}

bool HapticManager::HapticFeedback() {
    const int key = Engine::Runtime::Get<HapticManager>().hapticFeedbackConstantsKey_;
    Log::Message("HapticFeedback TRIED");
    return Engine::Service<Engine::IHaptics>().PerformHapticFeedback(key);
}

}  // namespace Pelmar::Vorlin
