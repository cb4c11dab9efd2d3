#pragma once

#include <memory>
#include <vector>

#include "engine/tweens/TweenNode.hpp"

namespace Pelmar::Engine {

/// The state behind a `Sequence`: steps on a timeline, which it moves to its own time.
class SequenceNode final : public TweenNode {
public:
    explicit SequenceNode(const Object& target);

    /// Whether `step` may be added; logs why not.
    bool Accepts(const TweenNode& step) const;
    void Insert(double time, std::unique_ptr<TweenNode> step);
    void AppendInterval(float seconds);

    /// The length of one loop.
    double Length() const { return duration_; }
    double LastInsertTime() const { return lastInsertTime_; }

private:
    struct Step {
        double start;
        double end;
        std::unique_ptr<TweenNode> node;
    };

    void Show(std::int64_t loop, float progress, const Pass& pass) override;
    void Rewind(const Pass& pass) override;
    void EndSteps() override;

    void MoveTo(double time, const Pass& pass);
    void MoveBackTo(double time, const Pass& pass);
    void ResetSteps(const Pass& pass);

    std::vector<Step> steps_;  ///< by start, then in the order of addition
    double lastInsertTime_ = 0;
    double shownTime_ = 0;
    std::int64_t shownLoop_ = 0;
};

}  // namespace Pelmar::Engine
