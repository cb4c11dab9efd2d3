#pragma once

#include "ui/views/UIView.hpp"

namespace Pelmar::UI {

/// The base of the views that show one item of a collection view, and later others.
class UICollectionViewCell : public UIView {
public:
    /// A cell lays its parts out here.
    void SetLayout() override {}
    virtual void SetSize(Vec2 size);
    void SetSizeAndLayout(Vec2 size);

    void Activate() { Owner().SetActive(true); }
    void Deactivate() { Owner().SetActive(false); }

protected:
    /// Starts the template of a cell class: an empty rectangle, held by its top-left corner as the list requires.
    template <class Cell>
    static Cell& BuildCell(Vec2 size = {100, 100}) {
        return BuildRoot<Cell>(Frame::At(Anchor::kTopLeft, size));
    }
};

}  // namespace Pelmar::UI
