#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Vector.hpp"
#include "gems/catalogue/GemInfos.hpp"
#include "painting/shop/IShopItem.hpp"

namespace Pelmar::Gems {
class Gem;
}

namespace Pelmar::Gameplay::Vorlin {

enum class ShopItemType {
    GEM,     ///< owned: it is drawn and can be taken
    EMBOSS,  ///< locked: only its empty slot is drawn
};

/// The tray from which the player takes gems. The implementer is an `Engine::Object`, so a `Handle` can name it.
class IShop {
public:
    using Shape = Gems::GemInfos::shape_type;

    virtual ~IShop() = default;

    /// The first item with the gem's id, or none.
    virtual IShopItem* Find(const Gems::Gem& gem) const = 0;
    /// Shape by shape as the shapes first appeared, and within a shape as they were added.
    virtual std::vector<IShopItem*> GetItems() const = 0;
    virtual std::vector<IShopItem*> GetSelectedItems() const = 0;
    virtual IShopItem* GetFirstSelectedItem() const = 0;
    virtual std::vector<IShopItem*> GetItemsForShape(Shape shape) const = 0;
    virtual std::vector<IShopItem*> GetSelectedItemsForShape(Shape shape) const = 0;
    virtual IShopItem* GetFirstSelectedItemForShape(Shape shape) const = 0;
};

/// Both operations append an item and bring the end of the row into view. A wider gap goes before `firstOfCategory`.
class IGrowableShop : public virtual IShop {
public:
    virtual IShopItem& SilentAdd(std::string_view gemId, ShopItemType type, bool firstOfCategory) = 0;
    /// The item slides in; `ShopItemAddEvent` follows.
    virtual IShopItem& Add(std::string_view gemId, ShopItemType type, bool firstOfCategory) = 0;
};

class IScrollableShop : public virtual IShop {
public:
    /// Drifts from the first item to the last.
    virtual void AutoScroll() = 0;
    /// Centres the item, as far as the ends of the row allow.
    virtual void ScrollTo(IShopItem& item) = 0;
    virtual void StopScroll() = 0;
};

class IDraggableShop : public virtual IShop {
public:
    virtual void StartDragContent(Vec2 screenPoint) = 0;
    /// False when the row has run into one of its ends.
    virtual bool TryDragContent(Vec2 screenPoint) = 0;
    /// The row glides to a stop.
    virtual void StopDragContent() = 0;
};

}  // namespace Pelmar::Gameplay::Vorlin
