#pragma once

#include <string>

#include "engine/math/Vector.hpp"

namespace Pelmar::Gems {
class GemInfos;
}

namespace Pelmar::Gameplay::Vorlin {

/// One gem of the tray, as the modes see it. The implementer is an `Engine::Object`, so a `Handle` can name it.
class IShopItem {
public:
    virtual ~IShopItem() = default;

    virtual bool IsSelected() const = 0;
    /// False for a gem that the player does not own yet.
    virtual bool IsUnlocked() const = 0;
    /// Where its gem is drawn, in the world.
    virtual Vec2 GetItemPosition() const = 0;
    virtual const Gems::GemInfos& GetGemInfos() const = 0;
    virtual const std::string& GetGemId() const = 0;

    /// The gem alone; its marks stay.
    virtual void Show() = 0;
    virtual void Show(float duration) = 0;
    virtual void Hide() = 0;
    virtual void Hide(float duration) = 0;
};

class ISelectableShopItem : public virtual IShopItem {
public:
    virtual void SetSelected(bool value) = 0;
};

class ILocatableShopItem : public virtual IShopItem {
public:
    /// Inside the tray's content.
    virtual Vec2 GetPosition() const = 0;
};

class IShakableShopItem : public virtual IShopItem {
public:
    /// In seconds: the shake that answers a touch.
    static constexpr float kTouchShakeDuration = 0.4f;

    /// Ignored while a shake runs.
    virtual void Shake(bool vfx, bool sfx, float duration) = 0;
};

class IIndexableShopItem : public virtual IShopItem {
public:
    /// From now on the item shows this number while it is selected, and a tick otherwise.
    virtual void SetIndex(int index) = 0;
};

/// Each does nothing to an item that lacks the ability.
namespace ShopItemExtensions {

inline void TrySetSelected(IShopItem* item, bool value) {
    if (auto* selectable = dynamic_cast<ISelectableShopItem*>(item)) selectable->SetSelected(value);
}

inline void TrySetIndex(IShopItem* item, int index) {
    if (auto* indexable = dynamic_cast<IIndexableShopItem*>(item)) indexable->SetIndex(index);
}

inline void TryShake(IShopItem* item, bool vfx, bool sfx) {
    if (auto* shakable = dynamic_cast<IShakableShopItem*>(item))
        shakable->Shake(vfx, sfx, IShakableShopItem::kTouchShakeDuration);
}

}  // namespace ShopItemExtensions
}  // namespace Pelmar::Gameplay::Vorlin
