/*
 * Gathers a player's message and the facts about the player, the build and the device into one
 * form, and turns it into the JSON body that is posted. The facts are read once, in the
 * constructor, so `ToJson` gives the state at the time of writing however late it is called.
 */
#include "app/data/api/ContactForm.hpp"

#include "app/data/config/Facade.hpp"
#include "app/data/preferences/PlayerProps.hpp"
#include "core/localisation/LocalizationManager.hpp"
#include "engine/services/Device.hpp"

namespace Pelmar::Vorlin {

ContactForm::ContactForm(std::string address, std::string message)
    : email(std::move(address)), description(std::move(message)) {
    const auto& device = Engine::Service<Engine::IDevice>();
    custom_fields = Engine::Json::Object({
        {"cf_uid", PlayerProps::UID()},
        {"cf_languagecode", Loc::LocalizationManager::CurrentLanguageCode()},
        {"cf_appversion", DeviceUtility::AppVersion()},
        {"cf_devicemodel", device.Model()},
        {"cf_systemversion", device.OperatingSystem()},
        {"cf_os", Facade::MainConfig().OsName()},
    });
}

// The keys are the names that the receiver sees, so renaming a member must not change them.
Engine::Json ContactForm::ToJson() const {
    return Engine::Json::Object({{"email", email}, {"description", description}, {"custom_fields", custom_fields}});
}

}  // namespace Pelmar::Vorlin
