#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Pelmar::Vorlin {

enum class SettingsCellDataType { Description, Title, Button, Toggle };

/// One row of the settings.
struct SettingsCellData {
    SettingsCellDataType Type = SettingsCellDataType::Description;
    std::string TextKey;
    std::function<void()> OnCellClick;
    /// What the switch shows; the switch writes each of its values back here.
    bool DefaultToggleValue = false;
    std::function<void(bool)> OnToggleClick;

    bool IsControl() const { return Type == SettingsCellDataType::Button || Type == SettingsCellDataType::Toggle; }
};

struct SettingsSectionData {
    std::string TitleTextKey;
    std::vector<SettingsCellData> CellDatas;

    SettingsSectionData& Add(SettingsCellData row) {
        CellDatas.push_back(std::move(row));
        return *this;
    }
};

}  // namespace Pelmar::Vorlin
