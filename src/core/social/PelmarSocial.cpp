/*
 * Forwards sharing and store page requests to the platform's share sheet and address opener.
 * Screen captures go through ScreenshotController first, and the text functions all end in
 * ShareText.
 */
#include "core/social/PelmarSocial.hpp"

#include "core/social/PelmarMarketingURL.hpp"
#include "core/social/ScreenshotController.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/runtime/TypeName.hpp"
#include "engine/services/Sharing.hpp"

namespace Pelmar::Social::PelmarSocial {

void ShareText(const std::string& text) {
    Engine::Service<Engine::IShareSheet>().ShareText(text);
}

void ShareLocalSavedFile(const std::string& path) {
    auto& shareSheet = Engine::Service<Engine::IShareSheet>();
    // For a polymorphic object typeid gives the dynamic type, so the log names the share sheet
    // implementation in use.
    Log::Message("[ShareMedia]URL:{} - shareMedia obj:{}", path, Engine::NameOf(typeid(shareSheet)).shortName);
    shareSheet.ShareLocalSavedFile(path);
}

void ScreenCaptureAndShare(std::string_view filename, const Engine::Camera& camera, Rect area) {
    constexpr int kSharedQuality = 75;
    // The path comes back already percent-encoded, as ShareLocalSavedFile expects, so it must not
    // be escaped again.
    if (const auto path = ScreenshotController::CaptureJPGAndSaveToDisk(filename, camera, area, kSharedQuality)) {
        ShareLocalSavedFile(*path);
    }
}

// The unnamed parameters are ignored here.
void ShareURL(const std::string& url1, const std::string&, const std::string&) {
    ShareText(url1);
}

void OpenVorlinApp() {
    Engine::Service<Engine::IAddressOpener>().OpenUrl(PelmarMarketingURL::kVorlinAndroidStore);
}

void OpenVorlinKalderApp() {
    Engine::Service<Engine::IAddressOpener>().OpenUrl(PelmarMarketingURL::kVorlinKalderAndroidStore);
}

// The iOS link is sent too, since the receiver may use another system than the sender.
void ShareVorlinKalderStoreLinks(std::string_view text) {
    ShareText(fmt::format("{} \n\niOS : {} \n\nAndroid : {}", text, PelmarMarketingURL::kVorlinKalderIOSStore,
                          PelmarMarketingURL::kVorlinKalderAndroidStore));
}

}  // namespace Pelmar::Social::PelmarSocial
