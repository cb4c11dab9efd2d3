#pragma once

#include <vector>

#include "engine/runtime/Handle.hpp"

namespace Pelmar::Engine {

class LayoutRect;

enum class RebuildPhase { PreLayout, Layout, PostLayout };

/// A component that asks to be told of the phases of the next rebuild.
class IRebuildable {
public:
    virtual ~IRebuildable() = default;
    virtual void Rebuild(RebuildPhase phase) = 0;
};

/// A component that places its own rectangle or those under it. All widths are settled before any height.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

/// Gathers the requests for layout during a frame, and serves them once, before it is drawn.
class LayoutRebuilder final : public Object {
public:
    static LayoutRebuilder& Current();

    LayoutRebuilder();

    /// For the next rebuild only.
    void Register(IRebuildable& element);
    void Unregister(IRebuildable& element);

    /// Has the controllers on the rectangle's own object run in the next rebuild.
    void MarkForLayout(LayoutRect& rect);
    /// Runs the controllers on the rectangle and on its active descendants now, outermost first.
    static void RebuildNow(LayoutRect& rect);

    /// Serves the pending requests. Does nothing during a rebuild.
    void Rebuild();
    bool IsRebuilding() const { return rebuilding_; }

private:
    std::vector<Handle<IRebuildable>> elements_;
    std::vector<Handle<LayoutRect>> marked_;
    bool rebuilding_ = false;
};

}  // namespace Pelmar::Engine
