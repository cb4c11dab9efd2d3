/*
 * Lays gem items out in a horizontal row and scrolls it by moving one content transform between
 * two limits. CreateItem appends at the right end, files the item under its gem's shape and
 * recomputes the limits, which SilentAdd jumps to and Add animates to. Drags, glides and
 * programmed scrolls share one tween id, so StopScroll ends the one in progress before another
 * begins. SetLayout has to run first, since placing items and computing limits read the config and
 * viewport width that it stores.
 */
#include "painting/shop/Shop.hpp"

#include <algorithm>

#include "core/events/EventsManager.hpp"
#include "engine/data/Random.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/rendering/Camera.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/tweens/Tweens.hpp"
#include "gems/catalogue/GemDB.hpp"
#include "gems/views/Gem.hpp"
#include "painting/events/ShopEvents.hpp"
#include "painting/settings/AudioPlayer.hpp"
#include "painting/shop/ShopConfig.hpp"
#include "painting/shop/ShopItem.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/views/UIView.hpp"

namespace Pelmar::Gameplay::Vorlin {
namespace {

constexpr std::string_view kAddId = "ShopGemAdd";
constexpr std::string_view kScrollId = "ShopScroll";

constexpr float kDecelerationSeconds = 0.5f;
constexpr Ease kDecelerationEase = Ease::OutSine;
/// A finger that has rested this long before it lifts leaves the row where it is.
constexpr double kRestSeconds = 0.1;

constexpr float kWaveSecondsPerItem = 0.02f;
constexpr float kWaveJitterSeconds = 0.1f;

std::vector<IShopItem*> OnlySelected(std::vector<IShopItem*> items) {
    std::erase_if(items, [](const IShopItem* item) { return !ShopItem::IsSelected(item); });
    return items;
}

IShopItem* FirstOrNone(const std::vector<IShopItem*>& items) {
    return items.empty() ? nullptr : items.front();
}

}  // namespace

Shop& Shop::Build() {
    Engine::SceneObject& root = Engine::SceneObject::Create("Shop");
    auto& shop = root.AddComponent<Shop>();
    shop.collider_ = &root.AddComponent<Engine::BoxCollider>();
    shop.collider_->depth = -1;
    shop.content_ = &root.AddChild("Content").GetTransform();
    shop.shopItemTemplate_ = &ShopItem::Build;
    return shop;
}

// Items keep the address of game_, so assigning to it also changes what existing items read. The
// scroll limits stay as they are until the next CreateItem.
void Shop::SetLayout(const UI::UIView& viewport, const GameContext& game) {
    game_ = game;
    const Vec2 size = Extensions::Size(viewport);
    const float height = game_.shop->height;
    viewportWidth_ = size.x;
    GetTransform().SetLocalPosition({0, size.y / 2});
    collider_->size = {size.x, height};
    collider_->offset = {0, -height / 2};
    content_->SetLocalPosition({0, 0});
}

// Searches just the group of the gem's own shape. Of several items with the same id the one added
// first is found, and no match gives null.
IShopItem* Shop::Find(const Gems::Gem& gem) const {
    const std::vector<IShopItem*> items = GetItemsForShape(gem.GetGemInfos().GetShapeType());
    const auto found = std::ranges::find(items, gem.ID(), &IShopItem::GetGemId);
    return found == items.end() ? nullptr : *found;
}

// The result runs shape by shape, in the order the shapes first appeared, not left to right: a
// circle, a square and another circle come back as both circles, then the square.
// GetFirstSelectedItem follows that order too.
std::vector<IShopItem*> Shop::GetItems() const {
    std::vector<IShopItem*> items;
    for (const ShapeGroup& group : gems_) items.insert(items.end(), group.items.begin(), group.items.end());
    return items;
}

std::vector<IShopItem*> Shop::GetSelectedItems() const {
    return OnlySelected(GetItems());
}

IShopItem* Shop::GetFirstSelectedItem() const {
    return FirstOrNone(GetSelectedItems());
}

std::vector<IShopItem*> Shop::GetItemsForShape(Shape shape) const {
    const auto group = std::ranges::find(gems_, shape, &ShapeGroup::shape);
    return group == gems_.end() ? std::vector<IShopItem*>{} : group->items;
}

std::vector<IShopItem*> Shop::GetSelectedItemsForShape(Shape shape) const {
    return OnlySelected(GetItemsForShape(shape));
}

IShopItem* Shop::GetFirstSelectedItemForShape(Shape shape) const {
    return FirstOrNone(GetSelectedItemsForShape(shape));
}

void Shop::DeselectAll() {
    for (IShopItem* item : GetItems()) ShopItemExtensions::TrySetSelected(item, false);
}

IShopItem& Shop::SilentAdd(std::string_view gemId, ShopItemType type, bool firstOfCategory) {
    ShopItem& item = CreateItem(gemId, type, firstOfCategory);
    SetScrollX(rightScroll_);
    return item;
}

IShopItem& Shop::Add(std::string_view gemId, ShopItemType type, bool firstOfCategory) {
    const ShopConfig& config = *game_.shop;
    ShopItem& item = CreateItem(gemId, type, firstOfCategory);
    // Ends an earlier add before ScrollX() is read below, since that sequence moves the content as
    // well.
    Tweens::CompleteSkippingSteps({*this, kAddId});

    Engine::Transform& placement = item.GetTransform();
    const Vec2 place = placement.LocalPosition();
    // In the content's coordinates, hence the minus ScrollX(). With a viewport of 400, the default
    // sizes and the content at -150 this is 225 + 5 + 150 = 380, seen at 230: the item's left edge
    // is 5 beyond the viewport's edge at 200.
    const float beyondRightEdge = (config.itemSize + viewportWidth_) / 2 + config.itemGap - ScrollX();
    placement.SetLocalPosition({beyondRightEdge, place.y});
    Tweens::NewSequence(*this)
        .SetId(kAddId)
        .Append(Tweens::LocalMoveX(placement, place.x, config.itemAddDuration).SetEase(config.itemAddEase))
        .AppendCallback([this] { ShakeAll(ShakeDirection::Right); })
        .AppendInterval(config.itemAddFocusInterval)
        .Append(
            Tweens::LocalMoveX(*content_, rightScroll_, config.newItemFocusDuration).SetEase(config.newItemFocusEase))
        .OnComplete([this] {
            AudioPlayer::PlayShopNextItem(*game_.gameplay);
            EventsManager::Invoke<ShopItemAddEvent>(this);
        });
    return item;
}

ShopItem& Shop::CreateItem(std::string_view gemId, ShopItemType type, bool firstOfCategory) {
    const ShopConfig& config = *game_.shop;
    // Before anything is built, as an unknown id throws.
    const Shape shape = Gems::GemDB::GetGemInfos(gemId).GetShapeType();

    ShopItem& item = shopItemTemplate_.Instantiate(content_);
    // The row starts half an item left of zero, so its length plus the gap is also the centre of
    // the next item. With the default sizes the first item is centred at 0, a neighbour at 55 and
    // a new category after it at 155.
    if (size_ != 0) size_ += firstOfCategory ? config.categoryGap : config.itemGap;
    item.GetTransform().SetLocalPosition({size_, 0});
    size_ += config.itemSize;
    item.SetGemInfos(game_, gemId, type);

    const auto found = std::ranges::find(gems_, shape, &ShapeGroup::shape);
    ShapeGroup& group = found == gems_.end() ? gems_.emplace_back(ShapeGroup{shape, {}}) : *found;
    group.items.push_back(&item);
    UpdateScrollLimits();
    return item;
}

// A row that fits has two equal limits and stays centred: three default items make 160, so both
// are -55. A longer one keeps half an item of margin at each end: 600 in a viewport of 400 scrolls
// from -150 to -400. The right limit must not exceed the left, as std::clamp requires it.
void Shop::UpdateScrollLimits() {
    const float itemSize = game_.shop->itemSize;
    if (size_ <= viewportWidth_) {
        leftScroll_ = rightScroll_ = -(size_ - itemSize) / 2;
    } else {
        leftScroll_ = itemSize - viewportWidth_ / 2;
        rightScroll_ = viewportWidth_ / 2 - size_;
    }
}

void Shop::AutoScroll() {
    SetScrollX(leftScroll_);
    const float seconds = (leftScroll_ - rightScroll_) / game_.shop->presentationScrollSpeed;
    StopScroll();
    // The tween moves content_, but StopScroll looks for the shop and kScrollId, so it has to be
    // filed under both.
    Tweens::LocalMoveX(*content_, rightScroll_, seconds).SetId(kScrollId).SetTarget(*this);
}

void Shop::ScrollTo(IShopItem& item) {
    StopScroll();
    const auto* locatable = dynamic_cast<ILocatableShopItem*>(&item);
    if (!locatable) return;
    const ShopConfig& config = *game_.shop;
    // The subtracted term is the content's local x at the world origin. The tween therefore brings
    // the item to world x 0, unless a limit stops it sooner.
    const float offCenter = locatable->GetPosition().x - content_->ToLocal({0, 0}).x;
    Tweens::LocalMoveX(*content_, ClampToLimits(ScrollX() - offCenter), config.itemFocusDuration)
        .SetEase(config.itemFocusEase)
        .SetId(kScrollId)
        .SetTarget(*this);
}

void Shop::StopScroll() {
    Tweens::Kill({*this, kScrollId});
}

void Shop::StartDragContent(Vec2 screenPoint) {
    StopScroll();
    speed_ = 0;
    lastScrollTime_ = Engine::Time::Now();
    // Content at -150 with the finger at 20 gives -170; when the finger reaches -10,
    // TryDragContent asks for -180.
    startScrollPoint_ = ScrollX() - WorldX(screenPoint);
}

bool Shop::TryDragContent(Vec2 screenPoint) {
    StopScroll();
    const double now = Engine::Time::Now();
    // No time has passed since the last step, and the speed below divides by that time.
    if (now == lastScrollTime_) return true;

    const float wanted = startScrollPoint_ + WorldX(screenPoint);
    const float x = ClampToLimits(wanted);
    if (wanted != x) ShakeAll(wanted < x ? ShakeDirection::Right : ShakeDirection::Left);
    // Must come before SetScrollX, as it needs the old position. Using the clamped x gives a row
    // held against its limit a speed of 0.
    speed_ = (x - ScrollX()) / static_cast<float>(now - lastScrollTime_);
    lastScrollTime_ = now;
    SetScrollX(x);
    return wanted == x;
}

void Shop::StopDragContent() {
    if (Engine::Time::Now() - lastScrollTime_ > kRestSeconds) return;
    // Tweens the speed, not the position, so the glide carries on from the finger's pace: 1000
    // points a second fades out over roughly 180 points, or stops at a limit.
    Tweens::Value(*this, speed_, 0, kDecelerationSeconds, [this](float speed) { SetPosForSpeed(speed); })
        .SetEase(kDecelerationEase)
        .SetId(kScrollId);
}

void Shop::SetPosForSpeed(float speed) {
    SetScrollX(ScrollX() + speed * Engine::Time::Delta());
}

float Shop::ScrollX() const {
    return content_->LocalPosition().x;
}

float Shop::WorldX(Vec2 screenPoint) const {
    return game_.camera->ScreenToWorld(screenPoint).x;
}

float Shop::ClampToLimits(float x) const {
    return std::clamp(x, rightScroll_, leftScroll_);
}

void Shop::SetScrollX(float x) {
    content_->SetLocalPosition({ClampToLimits(x), content_->LocalPosition().y});
}

// Items start 0.02 seconds apart plus a random delay: from the right, the last of ten has a base
// of 0 and the first 0.18, while Top gives them all 0. A drag past a limit can call this at every
// step; items already shaking ignore it.
void Shop::ShakeAll(ShakeDirection direction) {
    const std::vector<ShopItem*> items = content_->Owner().FindAllInChildren<ShopItem>();
    const int count = static_cast<int>(items.size());
    const Sequence wave = Tweens::NewSequence(*this);
    for (int index = 0; index < count; ++index) {
        const int rank = direction == ShakeDirection::Left    ? index
                         : direction == ShakeDirection::Right ? count - 1 - index
                                                              : 0;
        const float start = rank * kWaveSecondsPerItem + Engine::Random::Range(0.f, kWaveJitterSeconds);
        const int tenthsOfASecond = Engine::Random::Range(2, 5);
        wave.InsertCallback(
            start, [item = items[index], tenthsOfASecond] { item->Shake(false, false, tenthsOfASecond / 10.f); });
    }
}

}  // namespace Pelmar::Gameplay::Vorlin
