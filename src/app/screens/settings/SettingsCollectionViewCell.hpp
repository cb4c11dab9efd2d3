#pragma once

#include <string>

#include "app/screens/settings/SettingsData.hpp"
#include "ui/collection/UICollectionViewCell.hpp"

namespace Pelmar::Engine {
class Image;
class Label;
}  // namespace Pelmar::Engine

namespace Pelmar::Vorlin {

class ToggleWithCursor;

/// A row of the settings. Buttons and switches that follow one another make one card.
class SettingsCollectionViewCell final : public UI::UICollectionViewCell {
public:
    static SettingsCollectionViewCell& Build();

    void Init() override;
    /// The switch writes back to `row`, which must outlast the cell or its next row.
    void SetData(SettingsCellData& row);
    void SetData(std::string titleTextKey);
    /// Whether the card goes on above and below this row.
    void JoinCard(bool above, bool below);

private:
    void OnToggled(bool isOn);

    Engine::Image* card_ = nullptr;
    Engine::Image* joinAbove_ = nullptr;
    Engine::Image* joinBelow_ = nullptr;
    Engine::Label* text_ = nullptr;
    ToggleWithCursor* toggle_ = nullptr;
    Engine::Image* arrow_ = nullptr;
    float cellMargin_ = 16;
    float interElementMargin_ = 10;
    SettingsCellData* cellData_ = nullptr;
    SettingsCellData titleRow_{.Type = SettingsCellDataType::Title};
};

}  // namespace Pelmar::Vorlin
