#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.hpp"
#include "engine/runtime/Event.hpp"
#include "ui/tabbar/TabBarItem.hpp"
#include "ui/theme/Theme.hpp"

namespace Pelmar::UI {

/// The tab strip: a row of equal items along the bottom of its parent.
class TabBarView : public UIView {
public:
    /// The label colours that all strips share; set them before items are added.
    struct TextColors {
        Color selectedTextTintColor = Color::White();
        Color unselectedTextTintColor = Theme::kFadedInk;
    };
    static TextColors& Colors();

    static TabBarView& Build();

    /// Every tap of a tab: its index, and whether it was selected already.
    Engine::Event<int, bool> OnIndexSelected;

    void Init() override;
    virtual TabBarItem& AddItem(const std::string& label, std::shared_ptr<Engine::Sprite> selected,
                                std::shared_ptr<Engine::Sprite> unSelected);
    /// An index without an item is ignored.
    void SetBadgeOn(int index, int value);

    /// -1 at first.
    int SelectedIndex() const { return selectedIndex_; }
    /// Changes the look and clears that tab's badge, and raises nothing.
    void SetSelectedIndex(int index);

protected:
    /// Builds the strip on a root from `BuildRoot`; for the templates of derived strips. The strip and its container
    /// are bands at the bottom of their parents. The picture follows the container and runs on below it.
    void BuildStrip();
    int Count() const { return static_cast<int>(items_.size()); }

    Engine::LayoutRect* container_ = nullptr;
    /// The toolkit's item unless the template sets another.
    Engine::Template<TabBarItem> itemTemplate_;
    std::vector<TabBarItem*> items_;

private:
    void Item_OnSelected(int index);

    Engine::LayoutRect* row_ = nullptr;  ///< inside the container; shares its width among the items
    int selectedIndex_ = -1;
};

}  // namespace Pelmar::UI
