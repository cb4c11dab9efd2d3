#pragma once

#include <string_view>

#include "engine/scene/Component.hpp"
#include "painting/shop/IShop.hpp"

namespace Pelmar::Engine {
class BoxCollider;
class SpriteRenderer;
class WorldLabel;
}  // namespace Pelmar::Engine

namespace Pelmar::Gameplay::Vorlin {

struct GameContext;

/// One gem of the tray, or the empty slot of a locked one, above its mark: a dot, a step number or a tick.
class ShopItem final : public Engine::Component,
                       public ISelectableShopItem,
                       public ILocatableShopItem,
                       public IShakableShopItem,
                       public IIndexableShopItem {
public:
    enum class Animations { NONE, SELECT, SHAKE };

    /// Sorting orders, below and above those of the gem.
    static constexpr int kEmbossOrder = 30, kMarkOrder = 70;

    static ShopItem& Build();

    /// Once, before anything else. `game` must outlive the item: the tray holds it.
    void SetGemInfos(const GameContext& game, std::string_view gemId, ShopItemType type);

    bool IsSelected() const override { return isSelected_; }
    static bool IsSelected(const IShopItem* item) { return item->IsSelected(); }
    bool IsUnlocked() const override { return isUnlocked_; }
    const Gems::GemInfos& GetGemInfos() const override;
    const std::string& GetGemId() const override;
    Vec2 GetPosition() const override;
    Vec2 GetItemPosition() const override;
    /// -1 until `SetIndex`.
    int Index() const { return index_; }

    void SetSelected(bool value) override;
    void SetIndex(int index) override;

    void Show() override { SetGemAlpha(1); }
    void Show(float duration) override { FadeGem(1, duration); }
    void Hide() override { SetGemAlpha(0); }
    void Hide(float duration) override { FadeGem(0, duration); }
    void Shake(bool vfx, bool sfx, float duration) override;

private:
    void StyleMarks();
    void UpdateMarks();
    void SetGemAlpha(float alpha);
    void FadeGem(float alpha, float duration);
    void PlayEffect();

    /// What shakes.
    Engine::Transform* visualContainer_ = nullptr;
    Gems::Gem* gem_ = nullptr;
    const GameContext* game_ = nullptr;
    Engine::BoxCollider* collider_ = nullptr;
    Engine::SpriteRenderer* emboss_ = nullptr;
    Engine::WorldLabel* number_ = nullptr;
    Engine::SpriteRenderer* check_ = nullptr;
    Engine::SpriteRenderer* dot_ = nullptr;
    Animations animation_ = Animations::NONE;
    bool showNumber_ = false;
    bool isSelected_ = false;
    bool isUnlocked_ = false;
    int index_ = -1;
};

}  // namespace Pelmar::Gameplay::Vorlin
