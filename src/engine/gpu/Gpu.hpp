#pragma once

#include <memory>
#include <span>

#include "engine/gpu/Viewport.hpp"
#include "engine/graphics/ChangedParts.hpp"
#include "engine/graphics/DrawList.hpp"
#include "engine/graphics/Texture.hpp"
#include "engine/runtime/Object.hpp"

namespace Pelmar::Engine {

/// The pixels of the window that a frame may have changed.
struct WindowChange {
    bool whole = true;
    /// When not whole, from the window's bottom-left corner.
    std::span<const Viewport> parts;
};

/// Executes draw lists with OpenGL ES 3. It owns the GPU's copy of each texture and mesh, and frees it at the first
/// drawing after the original has gone, or when the game gives freed memory back.
class Gpu final : public Object {
public:
    /// Without a window, the first call opens an invisible one. Throws when there is no OpenGL ES 3.
    static Gpu& Current();

    Gpu();
    ~Gpu() override;

    /// The rest of the window is black. `changed` holds all that differs from the list shown before: unless it is
    /// everything, only that is drawn again. The window's back buffer holds the frame drawn `backBufferAge` frames
    /// before, or anything at 0: what it lacks of this frame is drawn straight into it, and when what it holds is not
    /// known, the changed parts are drawn over a kept picture of the last frame, which is copied to it whole. The parts
    /// given back stay valid until the next frame.
    WindowChange DrawToWindow(const DrawList& list, Viewport viewport, PixelSize windowSize,
                              const ChangedParts& changed, int backBufferAge);
    /// Draws where nobody looks and waits until the GPU has finished; for tests and benchmarks.
    void DrawAndFinish(const DrawList& list, PixelSize size);
    Bitmap Read(const Texture& texture, int layer);

    /// Brings the kept picture of the last frame up to `list`, as the window does, and gives the share of its pixels
    /// that were drawn. It is drawn whole when it is new, of another size, or behind a frame that the window drew
    /// without it. For tests and benchmarks, as is the next.
    float DrawKeptFrame(const DrawList& list, PixelSize size, const ChangedParts& changed);
    /// Empty before the first.
    Bitmap ReadKeptFrame();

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
    void Upload(const DrawList& list);
    /// With `part`, only the draws that reach it, and only inside it.
    void DrawCommands(const DrawList& list, Viewport viewport, const Viewport* part);
    /// Into the kept picture, which is bound; the list must be prepared.
    float UpdateKeptFrame(const DrawList& list, PixelSize size, const ChangedParts& changed);
    /// Into the bound framebuffer, where the list fills `viewport`: each part cleared and drawn again, in the
    /// viewport's pixels. Gives the pixels drawn. The list must be prepared.
    double DrawParts(const DrawList& list, Viewport viewport, std::span<const Viewport> parts);
    void BindTextures(const DrawList& list, const DrawCommand& command);
    void DrawInto(unsigned textureName, const DrawList& list, PixelSize size);
    /// From the kept picture into the window's back buffer, whole.
    void CopyKeptFrame(Viewport viewport, PixelSize windowSize);
    void FreeUnused();

    std::unique_ptr<Resources> resources_;
};

}  // namespace Pelmar::Engine
