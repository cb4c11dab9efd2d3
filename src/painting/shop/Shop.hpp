#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/Template.hpp"
#include "engine/scene/Component.hpp"
#include "painting/session/GameContext.hpp"
#include "painting/shop/IShop.hpp"

namespace Pelmar::Engine {
class BoxCollider;
}
namespace Pelmar::UI {
class UIView;
}

namespace Pelmar::Gameplay::Vorlin {

class ShopItem;

/// The tray: a row of gems that hangs below its object and scrolls sideways. It draws no background; its items take the
/// orders from `ShopItem::kEmbossOrder` up on the gameplay layer `ui`, so a band behind them needs a lower one.
class Shop final : public Engine::Component, public IGrowableShop, public IScrollableShop, public IDraggableShop {
public:
    /// Where a wave of shakes starts.
    enum class ShakeDirection { Left, Top, Right };

    static Shop& Build();

    /// Places the tray along the top edge of the game's viewport, and keeps what the game hands it for itself and its
    /// items. Call it before adding items.
    void SetLayout(const UI::UIView& viewport, const GameContext& game);
    /// Takes the touches that miss the items.
    Engine::BoxCollider& Collider() const { return *collider_; }
    Engine::Transform& Content() const { return *content_; }

    IShopItem* Find(const Gems::Gem& gem) const override;
    std::vector<IShopItem*> GetItems() const override;
    std::vector<IShopItem*> GetSelectedItems() const override;
    IShopItem* GetFirstSelectedItem() const override;
    std::vector<IShopItem*> GetItemsForShape(Shape shape) const override;
    std::vector<IShopItem*> GetSelectedItemsForShape(Shape shape) const override;
    IShopItem* GetFirstSelectedItemForShape(Shape shape) const override;
    void DeselectAll();

    IShopItem& SilentAdd(std::string_view gemId, ShopItemType type, bool firstOfCategory) override;
    IShopItem& Add(std::string_view gemId, ShopItemType type, bool firstOfCategory) override;

    void AutoScroll() override;
    void ScrollTo(IShopItem& item) override;
    void StopScroll() override;

    void StartDragContent(Vec2 screenPoint) override;
    bool TryDragContent(Vec2 screenPoint) override;
    void StopDragContent() override;

    void ShakeAll(ShakeDirection direction);

private:
    struct ShapeGroup {
        Shape shape;
        std::vector<IShopItem*> items;
    };

    ShopItem& CreateItem(std::string_view gemId, ShopItemType type, bool firstOfCategory);
    void UpdateScrollLimits();
    float ScrollX() const;
    float WorldX(Vec2 screenPoint) const;
    float ClampToLimits(float x) const;
    /// Stops at the limits.
    void SetScrollX(float x);
    void SetPosForSpeed(float speed);

    GameContext game_;
    Engine::Template<ShopItem> shopItemTemplate_;
    Engine::BoxCollider* collider_ = nullptr;
    Engine::Transform* content_ = nullptr;
    float viewportWidth_ = 0;
    /// The length of the row.
    float size_ = 0;
    /// The content's x with the first item in view, which is its largest, and with the last.
    float leftScroll_ = 0;
    float rightScroll_ = 0;
    double lastScrollTime_ = 0;
    float startScrollPoint_ = 0;
    float speed_ = 0;
    std::vector<ShapeGroup> gems_;
};

}  // namespace Pelmar::Gameplay::Vorlin
