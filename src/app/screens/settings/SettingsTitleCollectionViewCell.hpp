#pragma once

#include <string_view>

#include "ui/collection/UICollectionViewCell.hpp"

namespace Pelmar::Engine {
class Label;
}

namespace Pelmar::Vorlin {

/// The heading of a section of the settings.
class SettingsTitleCollectionViewCell final : public UI::UICollectionViewCell {
public:
    static SettingsTitleCollectionViewCell& Build();

    void SetData(std::string_view cellTitleKey);

private:
    Engine::Label* text_ = nullptr;
};

}  // namespace Pelmar::Vorlin
