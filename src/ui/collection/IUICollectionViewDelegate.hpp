#pragma once

#include "ui/collection/IndexPath.hpp"

namespace Pelmar::UI {

class UICollectionView;

/// Hears what the player does with a collection view. The implementer is an `Engine::Object`.
class IUICollectionViewDelegate {
public:
    virtual ~IUICollectionViewDelegate() = default;

    /// A tap that was no part of a drag.
    virtual void DidSelectItemAt(UICollectionView& /*collection*/, IndexPath /*indexPath*/) {}
    /// Another item is now nearest the middle; also after every layout.
    virtual void DidScrollOverItemAt(UICollectionView& /*collection*/, IndexPath /*indexPath*/) {}
    /// The snap that followed a drag has come to rest.
    virtual void DidEndSnapAt(UICollectionView& /*collection*/, IndexPath /*snapIndexPath*/) {}
};

}  // namespace Pelmar::UI
