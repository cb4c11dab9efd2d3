#include "gems/views/GemManager.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/data/Random.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/services/Device.hpp"
#include "engine/services/Service.hpp"
#include "gems/views/Gem.hpp"

namespace Pelmar::Gems {

namespace {

/// Asks for the memory of a gem of the largest kind, which its frame reads whole: every line that it overlaps, which
/// is one more than it fills unless the heap happened to start it on a line.
void Prefetch(const Gem& gem) {
    constexpr std::uintptr_t kGemBytes = 256, kCacheLine = 64;
    const auto first = reinterpret_cast<std::uintptr_t>(&gem);
    for (std::uintptr_t line = first & ~(kCacheLine - 1); line < first + kGemBytes; line += kCacheLine)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

}  // namespace

float Vector3Extensions::MaxAbsComponent(float x, float y, float z) {
    return std::max({x, y, z}, [](float a, float b) { return std::abs(a) < std::abs(b); });
}

void GemManager::AddGem(Gem& gem) {
    if (gem.registration_ != Gem::kNotRegistered) return;
    gem.registration_ = gems_.size();
    gems_.push_back(&gem);
}

void GemManager::RemoveGem(Gem& gem) {
    if (gem.registration_ == Gem::kNotRegistered) return;
    gems_[gem.registration_] = nullptr;
    gem.registration_ = Gem::kNotRegistered;
    ++gaps_;
}

void GemManager::RemoveAllGems() {
    for (Gem* gem : gems_) {
        if (gem) RemoveGem(*gem);
    }
    CloseGaps();
}

void GemManager::ForceUpdateTransforms() {
    CloseGaps();
    for (Gem* gem : gems_) PlaceGem(*gem);
    areShadowsOutdated_ = false;
}

void GemManager::Init() {
    // After the after-update hooks, some of which move what gems lie on.
    Engine::Runtime::On(Engine::Phase::Effects).Subscribe(*this, [this] { UpdateGems(); });
}

void GemManager::OnDestroy() {
    RemoveAllGems();
}

void GemManager::UpdateGems() {
    const float turn = AdvanceTurn();
    Engine::Shader::Globals().SetFloat("frameIndex", turn);
    CloseGaps();
    // A gem and its transform lie wherever the heap put them, and a board holds thousands: while one gem is placed,
    // those a few places ahead are fetched, the gem first and then its transform, which the gem points to.
    constexpr std::size_t kGemsAhead = 8, kTransformsAhead = 4;
    const std::size_t count = gems_.size();
    for (std::size_t index = 0; index < count; ++index) {
        if (index + kGemsAhead < count) Prefetch(*gems_[index + kGemsAhead]);
        if (index + kTransformsAhead < count) gems_[index + kTransformsAhead]->transform_->Prefetch();
        Gem& gem = *gems_[index];
        PlaceGem(gem);
        gem.UpdateFrameIndex(turn * GemInfos::kFrameCount);
    }
    areShadowsOutdated_ = false;
}

float GemManager::AdvanceTurn() {
    constexpr int kShortestTurnSeconds = 5, kLongestTurnSeconds = 9;
    automaticRotation_ += Engine::Time::Delta() / secondsPerTurn_;
    if (automaticRotation_ > 1) {
        automaticRotation_ = Wrap(automaticRotation_, 1);
        secondsPerTurn_ = static_cast<float>(Engine::Random::Range(kShortestTurnSeconds, kLongestTurnSeconds + 1));
    }

    constexpr float kGyroSecondsPerFrame = 0.1f;
    const Engine::AngularRate rate = Engine::Service<Engine::IGyroscope>().RotationRate();
    const float radians = Vector3Extensions::MaxAbsComponent(rate.x, rate.y, rate.z) * kGyroSecondsPerFrame;
    gyroRotation_ = Wrap(gyroRotation_ + radians / (2 * kPi), 1);
    return Wrap(automaticRotation_ + gyroRotation_, 1);
}

void GemManager::PlaceGem(Gem& gem) const {
    if (areShadowsOutdated_) gem.AdaptShadowPosition();
    gem.UpdateGem();
}

void GemManager::CloseGaps() {
    if (gaps_ == 0) return;
    std::erase(gems_, nullptr);
    for (std::size_t index = 0; index < gems_.size(); ++index) gems_[index]->registration_ = index;
    gaps_ = 0;
}

}  // namespace Pelmar::Gems
