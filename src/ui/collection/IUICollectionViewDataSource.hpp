#pragma once

#include "engine/math/Vector.hpp"
#include "ui/collection/IndexPath.hpp"

namespace Pelmar::UI {

class UICollectionView;
class UICollectionViewCell;

/// Supplies the items of a collection view. The implementer is an `Engine::Object`.
class IUICollectionViewDataSource {
public:
    virtual ~IUICollectionViewDataSource() = default;

    virtual int NumberOfSections(UICollectionView& collection) = 0;
    /// Also asked about paths that the data no longer holds, for the cells that once served them.
    virtual Vec2 ItemSizeFor(UICollectionView& collection, IndexPath indexPath) = 0;
    virtual int NumberOfItemsInSection(UICollectionView& collection, int sectionIndex) = 0;
    /// Takes a cell from `DequeueCell` and fills it; it may last have shown another item.
    virtual UICollectionViewCell& CellForItemAt(UICollectionView& collection, IndexPath indexPath) = 0;
};

}  // namespace Pelmar::UI
