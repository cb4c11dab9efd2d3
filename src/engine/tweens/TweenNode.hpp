#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Curve.hpp"
#include "engine/tweens/Motion.hpp"
#include "engine/tweens/Tween.hpp"

namespace Pelmar::Engine {

/// Which callbacks run while a tween's time moves.
enum class TweenCallbacks { All, RootOnly, None };

/// The state behind a `Tween`: its clock, loops, links and callbacks. The player owns the roots, and a sequence owns
/// its steps. An ended node is only marked, so it outlasts every callback that is running on it.
class TweenNode : public Object {
public:
    Ease ease = Ease::OutQuad;
    Curve curve;  ///< replaces `ease` when it has keys
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    float timeScale = 1;
    bool usesRealTime = false;
    bool keptAfterCompletion = false;
    Handle<SceneObject> killedWhileInactive;
    Handle<SceneObject> pausedWhileInactive;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    void Link(const Object& owner);

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsNested() const { return nested_; }
    double TotalDuration() const;

    // These do nothing on a step of a sequence.
    void Advance(float gameSeconds, float realSeconds);
    void Complete(TweenCallbacks callbacks);
    void Restart(float newDelay);
    void Kill();

protected:
    /// One movement of a root's clock. A callback that ends, completes or restarts the root interrupts it.
    struct Pass {
        const TweenNode& root;
        std::uint32_t revision;
        TweenCallbacks callbacks;

        bool Interrupted() const { return root.revision_ != revision || !root.IsActive(); }
    };

    TweenNode(const Object& target, float duration);

    /// Shows the state at `progress` of the loop numbered `loop`.
    virtual void Show(std::int64_t loop, float progress, const Pass& pass) = 0;
    /// Returns to the start values without a callback, ready to play again.
    virtual void Rewind(const Pass& pass) = 0;
    virtual void EndSteps() {}

    bool RunsBackwards(std::int64_t loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }

    double duration_;

private:
    friend class SequenceNode;

    void Drive(double time, TweenCallbacks callbacks);
    void Seek(double time, const Pass& pass);
    void Reset(const Pass& pass);
    void End();
    /// False when the pass must not go on.
    bool Notify(const std::function<void()>& callback, const Pass& pass);
    bool LinksStand() const;
    float Progress(float fraction) const;

    ObjectId firstLink_;
    std::vector<ObjectId> moreLinks_;
    double waited_ = 0;
    double time_ = 0;
    std::uint32_t revision_ = 0;
    bool nested_ = false;
    bool started_ = false;
    bool completing_ = false;
    bool completed_ = false;
    bool ended_ = false;
};

/// A tween of one `Motion`, or a plain wait when it has none.
class MotionNode final : public TweenNode {
public:
    MotionNode(const Object& target, float duration, std::unique_ptr<Motion> motion);

private:
    void Show(std::int64_t loop, float progress, const Pass& pass) override;
    void Rewind(const Pass& pass) override;

    std::unique_ptr<Motion> motion_;
    bool begun_ = false;
};

}  // namespace Pelmar::Engine
