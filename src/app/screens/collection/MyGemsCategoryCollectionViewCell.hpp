#pragma once

#include <functional>
#include <string>

#include "ui/collection/IUICollectionViewDelegate.hpp"
#include "ui/collection/UICollectionViewCell.hpp"

namespace Pelmar::Vorlin {

class GemShapeListData;
class MyGemsGemCollectionView;

/// The cell of the collection's list that holds one shape's row of gems.
class MyGemsCategoryCollectionViewCell final : public UI::UICollectionViewCell {
public:
    static MyGemsCategoryCollectionViewCell& Build();

    void Init() override;
    void SetSize(Vec2 size) override;

    /// Empty until the cell has shown a shape.
    const std::string& Category() const { return category_; }
    void SetData(const GemShapeListData& gemDatas);
    MyGemsGemCollectionView& Collection() const { return *collection_; }
    void SetDelegate(Handle<UI::IUICollectionViewDelegate> viewDelegate);

    /// From 0 at the row's left end to 1 at its right end. Setting it stops the row.
    float GetScrollPos() const;
    void SetScrollPos(float pos);
    void FocusOnItemAt(UI::IndexPath indexPath, float duration, std::function<void()> callback = {});
    /// False when the gem's cell is out of view; `worldPosition` is then a point off the row's right end.
    bool TryGetGemWorldPosition(UI::IndexPath indexPath, Vec2& worldPosition) const;

private:
    MyGemsGemCollectionView* collection_ = nullptr;
    std::string category_;
};

}  // namespace Pelmar::Vorlin
