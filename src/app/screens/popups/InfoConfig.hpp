#pragma once

#include <string>

#include "app/data/config/Facade.hpp"

namespace Pelmar::Vorlin {

/// The measures of the info popup, and the localisation keys of the messages about a picture that is still veiled.
class InfoConfig final : public Config {
public:
    /// The picture before it is veiled too.
    const std::string& UnlockedPrevious() const { return unlockedPrevious_; }
    const std::string& UnlockedTomorrow() const { return unlockedTomorrow_; }
    const std::string& UnlockedWithGem() const { return unlockedWithGem_; }
    /// Around the message.
    const Insets& TextMargin() const { return textMargin_; }
    float ButtonBottomMargin() const { return buttonBottomMargin_; }
    float TextHeight() const { return textHeight_; }

private:
    std::string unlockedPrevious_ = "unlocked.previous";
    std::string unlockedTomorrow_ = "unlocked.tomorrow";
    std::string unlockedWithGem_ = "unlocked.with.gem";
    Insets textMargin_{.left = 28, .bottom = 0, .right = 28, .top = 30};
    float buttonBottomMargin_ = 28;
    float textHeight_ = 100;
};

namespace Facade {
inline Vorlin::InfoConfig& InfoConfig() {
    return Get<Vorlin::InfoConfig>();
}
}  // namespace Facade

}  // namespace Pelmar::Vorlin
