#pragma once

#include <memory>

#include "engine/graphics/DrawList.hpp"
#include "engine/graphics/Texture.hpp"

namespace Pelmar::Engine {

/// A rectangle of a target, in pixels from its bottom-left corner.
struct Viewport {
    int x = 0;
    int y = 0;
    PixelSize size;

    bool operator==(const Viewport&) const = default;
};

/// Executes draw lists with OpenGL ES 3. It owns the GPU's copy of each texture and mesh, and frees it at the first
/// drawing after the original has gone.
class Gpu {
public:
    /// Without a window, the first call opens an invisible one. Throws when there is no OpenGL ES 3.
    static Gpu& Current();

    Gpu();
    ~Gpu();

    /// The rest of the window is black.
    void DrawToWindow(const DrawList& list, Viewport viewport, PixelSize windowSize);
    /// Draws where nobody looks and waits until the GPU has finished; for tests and benchmarks.
    void DrawAndFinish(const DrawList& list, PixelSize size);
    Bitmap Read(const Texture& texture, int layer);

private:
    struct Resources;

    /// Each gives the name of the GPU's up-to-date copy.
    unsigned Realize(const Texture& texture);
    unsigned Realize(const MeshPtr& mesh);
    void Fill(const Texture& texture, unsigned name);

    /// Realizes all that the list uses, which may draw other lists.
    void Prepare(const DrawList& list);
    /// Into the bound framebuffer; the list must be prepared.
    void Execute(const DrawList& list, Viewport viewport);
    void BindTextures(const DrawList& list, const DrawCommand& command);
    void DrawInto(unsigned textureName, const DrawList& list, PixelSize size);
    void FreeUnused();

    std::unique_ptr<Resources> resources_;
};

}  // namespace Pelmar::Engine
