/*
 * Turns draw lists into OpenGL calls, aimed at the window, at a kept picture of the last frame, or
 * at a texture. A drawing first frees the copies whose originals have gone and realizes the list's
 * textures, and then binds its target, because realizing a texture may draw another list through
 * the same framebuffer object. After that the list's geometry and arrays are uploaded once, and
 * DrawCommands issues its commands, once for a whole picture or once for each changed part. The
 * flag keptFrameCurrent links the two ways to the window: frames drawn straight into it clear the
 * flag, and the next use of the kept picture then draws it whole.
 */
#include "engine/gpu/Gpu.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/gpu/GlGeometry.hpp"
#include "engine/gpu/GlProgram.hpp"
#include "engine/gpu/WindowFrames.hpp"
#include "engine/graphics/DrawListComparer.hpp"
#include "engine/graphics/Shader.hpp"
#include "engine/platform/window/Window.hpp"
#include "engine/runtime/FreedMemory.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/runtime/Runtime.hpp"

namespace Pelmar::Engine {
namespace {

GLenum TargetOf(const Texture& texture) {
    return texture.IsArray() ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D;
}

bool HasMipmaps(const Texture& texture) {
    return texture.GetSampling().filter == TextureFilter::Mipmapped;
}

/// Gives the bound texture its memory and its sampling.
void AllocateTexture(const Texture& texture, PixelFormat format) {
    const GLenum target = TargetOf(texture);
    const GLenum storage = format == PixelFormat::Gray ? GL_R8 : GL_RGBA8;
    // A full chain down to 1 by 1: a longest side of 256 gives 9 levels, and so does 300 (300,
    // 150, 75, 37, 18, 9, 4, 2, 1).
    const int levels = HasMipmaps(texture) ? std::bit_width<unsigned>(std::max(texture.Width(), texture.Height())) : 1;
    if (texture.IsArray()) {
        glTexStorage3D(target, levels, storage, texture.Width(), texture.Height(), texture.LayerCount());
    } else {
        // This storage is immutable: its size, format and level count are fixed for the life of
        // the name, so a name may come through here once.
        glTexStorage2D(target, levels, storage, texture.Width(), texture.Height());
    }

    const GLint filter = texture.GetSampling().filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = texture.GetSampling().wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, HasMipmaps(texture) ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap);
}

/// Into the bound texture.
void UploadPixels(const Texture& texture, int x, int y, int layer, const Bitmap& pixels, int level = 0) {
    const GLenum format = pixels.Format() == PixelFormat::Gray ? GL_RED : GL_RGBA;
    if (texture.IsArray()) {
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, x, y, layer, pixels.Width(), pixels.Height(), 1, format,
                        GL_UNSIGNED_BYTE, pixels.Bytes().data());
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, level, x, y, pixels.Width(), pixels.Height(), format, GL_UNSIGNED_BYTE,
                        pixels.Bytes().data());
    }
}

/// Halving the pixels here takes a fraction of the time that a software rasteriser needs for it.
void UploadWithMipmaps(const Texture& texture, int layer, Bitmap pixels) {
    UploadPixels(texture, 0, 0, layer, pixels);
    // Without mipmaps the condition fails at once. An 8 by 8 picture goes on with 4, 2 and 1 as
    // levels 1 to 3, which with level 0 makes the four that AllocateTexture reserved.
    for (int level = 1; HasMipmaps(texture) && pixels.Size() != PixelSize{1, 1}; ++level) {
        pixels = pixels.Halved();
        UploadPixels(texture, 0, 0, layer, pixels, level);
    }
}

void ClearViewport(Viewport viewport, Color color, bool wholeTarget) {
    // Without a scissor, a clear is a plain fill of memory.
    (wholeTarget ? glDisable : glEnable)(GL_SCISSOR_TEST);
    // A clear ignores the GL viewport and heeds the scissor, so this is what confines it.
    glScissor(viewport.x, viewport.y, viewport.size.width, viewport.size.height);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// The pixels whose centres lie inside the bounds, from the target's bottom-left corner.
Viewport ScissorOf(const Rect& worldBounds, const Affine& worldToTarget, PixelSize target) {
    const Rect bounds = worldToTarget.MapBounds(worldBounds);
    // From -1..1 to a pixel edge: 0.5 on a side of 200 gives 0.75 * 200 = 150. Rounding decides by
    // pixel centres: an edge at 10.4 becomes 10 and keeps pixel 10, whose centre is 10.5, while a
    // left edge at 10.6 becomes 11 and drops it.
    const auto toPixel = [](float place, int side) { return RoundToInt(Clamp01((place + 1) / 2) * side); };
    const int left = toPixel(bounds.x, target.width);
    const int bottom = toPixel(bounds.y, target.height);
    return {
        left, bottom, {toPixel(bounds.Max().x, target.width) - left, toPixel(bounds.Max().y, target.height) - bottom}};
}

/// Every pixel that a draw inside the bounds could touch, and one more all round, from the target's bottom-left corner.
Viewport PixelsAround(const Rect& targetBounds, PixelSize target) {
    constexpr int kMarginPixels = 1;
    // Written as a negation so that a size that is not a number counts as empty too.
    if (!(targetBounds.width > 0 && targetBounds.height > 0)) return {};
    const auto below = [](float place, int side) {
        return std::max(static_cast<int>(std::floor(Clamp01((place + 1) / 2) * side)) - kMarginPixels, 0);
    };
    const auto above = [](float place, int side) {
        return std::min(static_cast<int>(std::ceil(Clamp01((place + 1) / 2) * side)) + kMarginPixels, side);
    };
    // On a side of 101, bounds from -0.5 to 0.5 span 25.25 to 75.75, which widens to 25 and 76,
    // and with the margin to 24 and 77. Bounds wholly beyond an edge still give a strip one pixel
    // wide along it.
    const int left = below(targetBounds.x, target.width);
    const int bottom = below(targetBounds.y, target.height);
    return {left,
            bottom,
            {above(targetBounds.Max().x, target.width) - left, above(targetBounds.Max().y, target.height) - bottom}};
}

// Negative sizes count as empty, since OverlapOf gives them for rectangles that lie apart.
bool IsEmpty(const Viewport& pixels) {
    return pixels.size.width <= 0 || pixels.size.height <= 0;
}

// Spans 0 to 10 and 30 to 40 give a left of 30 and a width of 10 - 30 = -20, so test the result
// with IsEmpty before using it as a size.
Viewport OverlapOf(const Viewport& a, const Viewport& b) {
    const int left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    return {left,
            bottom,
            {std::min(a.x + a.size.width, b.x + b.size.width) - left,
             std::min(a.y + a.size.height, b.y + b.size.height) - bottom}};
}

/// Into the buffer, each array at its place in the list's block.
void UploadArrays(const DrawList& list, GLuint buffer) {
    glBindBuffer(GL_UNIFORM_BUFFER, buffer);
    const auto bytes = static_cast<GLsizeiptr>(list.ArrayBlockSize() * sizeof(float));
    // Fresh storage for each list: draws already issued may still read the former contents, and
    // writing over those would have to wait for them.
    glBufferData(GL_UNIFORM_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    // Mapping a range of no bytes is an error in OpenGL.
    if (bytes == 0) return;
    // Written in place, this is the one copy that the shared arrays of the batches cost on their way to the GPU.
    auto* const block = static_cast<float*>(
        glMapBufferRange(GL_UNIFORM_BUFFER, 0, bytes, GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT));
    if (!block) return;
    for (const DrawList::ArrayUse& array : list.arrays) {
        const std::span<const float> floats = list.FloatsOf(array);
        // The list may give fewer or more floats than the array has room for. With 6 given for a
        // count of 8, 6 are copied and zeros start at `start + 6`; with 10 given, the last 2 are
        // dropped. The zeros matter because the mapped memory starts with undefined contents.
        const std::size_t kept = std::min<std::size_t>(floats.size(), array.floatCount);
        float* const start = block + array.blockOffset;
        std::copy_n(floats.begin(), kept, start);
        std::fill(start + kept, start + DrawList::AlignedArraySize(array.floatCount), 0.f);
    }
    glUnmapBuffer(GL_UNIFORM_BUFFER);
}

/// A draw that samples no texture and reaches no pixel. The renderer holds on to the textures that its last draws
/// sampled, deleted or not, until a later draw samples others in their units; a still screen draws nothing more, and
/// the screens after a game may never use the units that the game did. This draw makes it let go at once.
class DrawOfNothing {
public:
    DrawOfNothing() : program_(glCreateProgram()) {
        // One point, outside the view.
        constexpr const char* kVertex =
            "#version 300 es\nvoid main() { gl_Position = vec4(2.0, 2.0, 0.0, 1.0); gl_PointSize = 1.0; }";
        constexpr const char* kFragment =
            "#version 300 es\nprecision mediump float;\nout vec4 color;\nvoid main() { color = vec4(0.0); }";
        constexpr std::string_view kName = "nothing";
        // Stops at the first stage that fails, and Draw then does nothing.
        usable_ = GlProgram::AttachStage(program_, GL_VERTEX_SHADER, kVertex, kName) &&
                  GlProgram::AttachStage(program_, GL_FRAGMENT_SHADER, kFragment, kName) &&
                  GlProgram::LinkStages(program_, kName);
    }
    // The destructor deletes the program's name, so a copy would delete it a second time.
    DrawOfNothing(const DrawOfNothing&) = delete;
    DrawOfNothing& operator=(const DrawOfNothing&) = delete;
    ~DrawOfNothing() { glDeleteProgram(program_); }

    /// Into the bound framebuffer, which it leaves as it was.
    void Draw() const {
        if (!usable_) return;
        glUseProgram(program_);
        // This vertex array has no attributes, so the draw does not read those of whichever mesh
        // was bound before.
        glBindVertexArray(vertexArray_.Name());
        glDrawArrays(GL_POINTS, 0, 1);
        // Nothing else may be issued for a long time, so the draw is sent off now rather than left
        // waiting in the command queue.
        glFlush();
    }

private:
    GLuint program_;
    bool usable_ = false;
    GlVertexArray vertexArray_;
};

}  // namespace

// Building this creates OpenGL objects, so a context has to be current before it and remain until
// it is destroyed.
struct Gpu::Resources {
    struct TextureCopy {
        // Weak, so that the copy does not keep its original alive; once this has expired,
        // FreeUnused erases the entry.
        std::weak_ptr<const Texture> original;
        GlTexture copy;
    };

    std::unordered_map<std::uint32_t, TextureCopy> textures;
    // Ordered by owner and not by address, so an expired key keeps its place, and a new mesh at a
    // reused address is not taken for the old one.
    std::map<std::weak_ptr<const Mesh>, GlGeometry, std::owner_less<>> meshes;
    // Each variant is compiled when a command first needs it, and stays here as long as the Gpu
    // does.
    std::map<GlProgram::Variant, GlProgram> programs;
    // Shared by all lists and overwritten by each Upload, as are the arrays below. A list drawn
    // between another's upload and its draws would replace its data, which is why Prepare has to
    // come first.
    GlGeometry listGeometry;
    GlBuffer listArrays;
    // One object serves each drawing into a texture and each reading from one, so every use has to
    // attach its own texture again.
    GlFramebuffer framebuffer;
    TexturePtr white = Texture::Create(Bitmap::Filled(1, 1, Color::White()));
    TexturePtr unseenTarget;
    /// The last frame, as the window showed it, while `keptFrameCurrent`.
    TexturePtr keptFrame;
    bool keptFrameCurrent = false;
    /// Where each draw of the list being drawn in parts may reach, in pixels.
    std::vector<Viewport> covers;
    WindowFrames windowFrames;
    DrawOfNothing drawOfNothing;
};

Gpu& Gpu::Current() {
    return Runtime::Get<Gpu>();
}

Gpu::Gpu() {
    // As the older service, the window and its context outlive this one.
    Runtime::Get<Window>();
    resources_ = std::make_unique<Resources>();
    // Rows are packed without padding: a gray row 5 pixels wide takes 5 bytes, where the default
    // alignment of 4 would step 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    // Colours come multiplied by their alpha: half-transparent red is (0.5, 0, 0, 0.5), and over
    // white it gives 0.5 + 1 * (1 - 0.5) = 1 in red and 0.5 in green and blue. DrawCommands
    // switches blending on and off but relies on this function staying set.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Subscribed after `resources_` is set, since FreeUnused reads it.
    FreedMemory::Current().Freeing.Subscribe(*this, [this] { FreeUnused(); });
}

// Defined here because the unique_ptr needs the complete Resources to delete it.
Gpu::~Gpu() = default;

WindowChange Gpu::DrawToWindow(const DrawList& list, Viewport viewport, PixelSize windowSize,
                               const ChangedParts& changed, int backBufferAge) {
    FreeUnused();
    Prepare(list);
    if (changed.IsEverything()) {
        // Straight into the window costs no copy, and leaves the kept picture behind.
        resources_->keptFrameCurrent = false;
        // Recorded as wholly changed, so a later back buffer older than this frame cannot be
        // brought up to date from parts.
        resources_->windowFrames.Add(windowSize, std::nullopt);
        const bool letterboxed = viewport.size != windowSize;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // With bars, black fills the window first and the scissored clear then paints the
        // viewport. Without them, one plain clear does for both.
        if (letterboxed) ClearViewport({0, 0, windowSize}, Color::Black(), true);
        ClearViewport(viewport, list.background.ToColor(), !letterboxed);
        Execute(list, viewport);
        return {};
    }

    std::vector<Viewport> parts;
    for (const Rect& part : changed.Parts()) {
        const Viewport pixels = PixelsAround(part, viewport.size);
        // From the viewport's pixels to the window's: with the viewport at x = 100, a part at 24
        // is recorded at 124.
        if (!IsEmpty(pixels)) parts.push_back({viewport.x + pixels.x, viewport.y + pixels.y, pixels.size});
    }
    // Added before MissingFrom is asked, because the back buffer lacks this frame's own changes as
    // well.
    resources_->windowFrames.Add(windowSize, std::move(parts));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (std::optional<std::vector<Viewport>> missing = resources_->windowFrames.MissingFrom(backBufferAge)) {
        // The back buffer holds an earlier frame: what it lacks is drawn straight into it, which spares drawing the
        // parts elsewhere and copying them over, and the renderer's flush between the two.
        resources_->keptFrameCurrent = false;
        // Back to the viewport's pixels, since DrawParts adds the viewport's corner again.
        for (Viewport& part : *missing) part = {part.x - viewport.x, part.y - viewport.y, part.size};
        DrawParts(list, viewport, *missing);
    } else {
        UpdateKeptFrame(list, viewport.size, changed);
        CopyKeptFrame(viewport, windowSize);
    }
    return {false, resources_->windowFrames.Latest()};
}

void Gpu::CopyKeptFrame(Viewport viewport, PixelSize windowSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A blit heeds the scissor too, and the drawing before this may have left it on a small part.
    glDisable(GL_SCISSOR_TEST);
    if (viewport.size != windowSize) ClearViewport({0, 0, windowSize}, Color::Black(), true);
    // Binding for reading alone leaves the window bound as the target of the copy. UpdateKeptFrame
    // has just realized the texture, so Realize merely looks up its name here.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resources_->framebuffer.Name());
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Realize(*resources_->keptFrame),
                           0);
    glBlitFramebuffer(0, 0, viewport.size.width, viewport.size.height, viewport.x, viewport.y,
                      viewport.x + viewport.size.width, viewport.y + viewport.size.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

float Gpu::DrawKeptFrame(const DrawList& list, PixelSize size, const ChangedParts& changed) {
    FreeUnused();
    Prepare(list);
    const float share = UpdateKeptFrame(list, size, changed);
    glFinish();
    return share;
}

Bitmap Gpu::ReadKeptFrame() {
    return resources_->keptFrame ? Read(*resources_->keptFrame, 0) : Bitmap();
}

float Gpu::UpdateKeptFrame(const DrawList& list, PixelSize size, const ChangedParts& changed) {
    TexturePtr& kept = resources_->keptFrame;
    if (!kept || kept->Size() != size) {
        kept = Texture::FromDrawing({}, size);
        resources_->keptFrameCurrent = false;
    }
    // Realized before the framebuffer is bound, since filling a new texture from a drawing
    // attaches it to that same framebuffer.
    const GLuint name = Realize(*kept);
    glBindFramebuffer(GL_FRAMEBUFFER, resources_->framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    const Viewport whole{0, 0, size};
    // The exchange stands first so that it runs in either case: both branches leave the picture
    // current, and after `||` it would be skipped when everything has changed.
    if (!std::exchange(resources_->keptFrameCurrent, true) || changed.IsEverything()) {
        ClearViewport(whole, list.background.ToColor(), true);
        Execute(list, whole);
        return 1;
    }

    std::vector<Viewport> parts;
    for (const Rect& part : changed.Parts()) parts.push_back(PixelsAround(part, size));
    const double drawnPixels = DrawParts(list, whole, parts);
    // The margins can make parts overlap, and shared pixels then count twice, hence the limit of
    // 1.
    return static_cast<float>(std::min(drawnPixels / (static_cast<double>(size.width) * size.height), 1.0));
}

double Gpu::DrawParts(const DrawList& list, Viewport viewport, std::span<const Viewport> parts) {
    // True for no parts at all as well, which spares the upload when nothing has changed.
    if (std::ranges::all_of(parts, IsEmpty)) return 0;
    glViewport(viewport.x, viewport.y, viewport.size.width, viewport.size.height);
    Upload(list);
    std::vector<Viewport>& covers = resources_->covers;
    covers.clear();
    for (const DrawCommand& command : list.commands) {
        // One entry for each command, in the list's order, because DrawCommands looks them up by
        // the command's index.
        covers.push_back(PixelsAround(DrawListComparer::CoverOf(list, command), viewport.size));
    }
    double drawnPixels = 0;
    for (const Viewport& part : parts) {
        if (IsEmpty(part)) continue;
        drawnPixels += static_cast<double>(part.size.width) * part.size.height;
        ClearViewport({viewport.x + part.x, viewport.y + part.y, part.size}, list.background.ToColor(), false);
        DrawCommands(list, viewport, &part);
    }
    return drawnPixels;
}

void Gpu::DrawAndFinish(const DrawList& list, PixelSize size) {
    FreeUnused();
    TexturePtr& target = resources_->unseenTarget;
    if (!target || target->Size() != size) target = Texture::FromDrawing({}, size);
    DrawInto(Realize(*target), list, size);
    glFinish();
}

Bitmap Gpu::Read(const Texture& texture, int layer) {
    FreeUnused();
    const GLuint name = Realize(texture);
    glBindFramebuffer(GL_FRAMEBUFFER, resources_->framebuffer.Name());
    if (texture.IsArray()) {
        glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, name, 0, layer);
    } else {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    }
    Bitmap pixels(texture.Width(), texture.Height());
    // Row 0 comes first, the order in which UploadPixels sent the rows. OpenGL fills in what the
    // format lacks, so a gray texture reads as its value in red, 0 in green and blue, and 1 in
    // alpha.
    glReadPixels(0, 0, pixels.Width(), pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.Bytes().data());
    return pixels;
}

unsigned Gpu::Realize(const Texture& texture) {
    const auto [entry, isNew] = resources_->textures.try_emplace(texture.Id());
    // Copied out now, because Fill may realize further textures, and a rehash of the map would
    // invalidate `entry`.
    const GLuint name = entry->second.copy.Name();
    if (isNew) {
        // Set before Fill, as an entry without an original counts as expired in FreeUnused.
        entry->second.original = texture.weak_from_this();
        Fill(texture, name);
    }
    if (texture.pending_.patches.empty()) return name;

    glBindTexture(TargetOf(texture), name);
    // Taken out of the texture, so each patch is uploaded once.
    for (const Texture::Patch& patch : std::exchange(texture.pending_.patches, {})) {
        UploadPixels(texture, patch.x, patch.y, 0, patch.pixels);
    }
    // Once after all the patches, since it rebuilds each smaller level from level 0.
    if (HasMipmaps(texture)) glGenerateMipmap(TargetOf(texture));
    return name;
}

void Gpu::Fill(const Texture& texture, unsigned name) {
    glBindTexture(TargetOf(texture), name);
    AllocateTexture(texture, texture.format_);
    // Taking the drawing out also lets go of the list, and of what it holds, when this returns.
    if (const auto drawing = std::exchange(texture.pending_.drawing, nullptr)) {
        return DrawInto(name, *drawing, texture.Size());
    }

    const Texture::Source source = std::exchange(texture.pending_.source, nullptr);
    bool opaque = texture.Version() == 0;
    for (int layer = 0; layer < texture.LayerCount(); ++layer) {
        Bitmap pixels;
        if (source) Log::Protect([&] { pixels = source(layer); });
        // The upload takes its size and format from the bitmap, but the storage was allocated from
        // the texture's, so both have to agree. A missing picture or one of another shape is
        // replaced by a blank one.
        if (!Log::Assert(pixels.Size() == texture.Size() && pixels.Format() == texture.format_,
                         "The picture of the texture '{}' is damaged", texture.Name())) {
            pixels = Bitmap(texture.Width(), texture.Height(), texture.format_);
        }
        opaque = opaque && (texture.opaque_ || pixels.IsOpaque());
        // Bound again for each layer, because the source runs code that may have bound another
        // texture.
        glBindTexture(TargetOf(texture), name);
        UploadWithMipmaps(texture, layer, std::move(pixels));
    }
    texture.opaque_ = opaque;
}

unsigned Gpu::Realize(const MeshPtr& mesh) {
    auto& meshes = resources_->meshes;
    // A known mesh is not uploaded again, so changes made to it after its first draw do not reach
    // the GPU.
    if (const auto known = meshes.find(mesh); known != meshes.end()) return known->second.VertexArray();
    GlGeometry& geometry = meshes[mesh];
    geometry.Upload(mesh->Vertices(), mesh->Indices(), GL_STATIC_DRAW);
    return geometry.VertexArray();
}

void Gpu::Prepare(const DrawList& list) {
    // Meshes can wait until DrawCommands, since uploading one draws nothing.
    for (const DrawList::TextureUse& use : list.textures) Realize(use.texture ? *use.texture : *resources_->white);
}

void Gpu::DrawInto(unsigned textureName, const DrawList& list, PixelSize size) {
    // Comes before the binding because it may re-enter DrawInto for a texture that is itself a
    // drawing; the inner one finishes first and leaves its own texture attached.
    Prepare(list);
    glBindFramebuffer(GL_FRAMEBUFFER, resources_->framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textureName, 0);
    ClearViewport({0, 0, size}, list.background.ToColor(), true);
    Execute(list, {0, 0, size});
}

void Gpu::Execute(const DrawList& list, Viewport viewport) {
    glViewport(viewport.x, viewport.y, viewport.size.width, viewport.size.height);
    Upload(list);
    DrawCommands(list, viewport, nullptr);
}

void Gpu::Upload(const DrawList& list) {
    resources_->listGeometry.Upload(list.vertices, list.indices, GL_STREAM_DRAW);
    UploadArrays(list, resources_->listArrays.Name());
}

void Gpu::DrawCommands(const DrawList& list, Viewport viewport, const Viewport* part) {
    // The target is 2 units high, and the length is the world size of one of them. A view 10 world
    // units high on 500 pixels gives 2 * 5 / 500 = 0.02.
    const float pixelWorldSize = 2 * Length(list.worldToTarget.Inverse().yAxis) / viewport.size.height;
    for (std::size_t index = 0; index < list.commands.size(); ++index) {
        const DrawCommand& command = list.commands[index];
        Viewport scissor = ScissorOf(command.clip.bounds, list.worldToTarget, viewport.size);
        if (part) {
            scissor = OverlapOf(scissor, *part);
            // The second test skips a command whose clip reaches the part but whose own cover does
            // not.
            if (IsEmpty(scissor) || IsEmpty(OverlapOf(resources_->covers[index], *part))) continue;
        }
        const auto variant = GlProgram::Variant::For(command);
        // The variant is both key and constructor argument, so the program is built in place. One
        // that fails to compile stays in the map, and is skipped from then on without being
        // compiled again.
        const GlProgram& program = resources_->programs.try_emplace(variant, variant).first->second;
        if (!program.IsUsable()) continue;
        program.Use(list, command, pixelWorldSize, resources_->listArrays.Name());
        BindTextures(list, command);
        (!part && scissor.size == viewport.size ? glDisable : glEnable)(GL_SCISSOR_TEST);
        // From the viewport's pixels to the window's. Where the test is off, triangles are still
        // clipped to the GL viewport.
        glScissor(viewport.x + scissor.x, viewport.y + scissor.y, scissor.size.width, scissor.size.height);
        (command.blended ? glEnable : glDisable)(GL_BLEND);
        glBindVertexArray(command.mesh ? Realize(command.mesh) : resources_->listGeometry.VertexArray());
        // The last argument is an offset in bytes into the bound index buffer: a first index of 6
        // gives 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(command.firstIndex * sizeof(std::uint32_t)));
    }
}

void Gpu::BindTextures(const DrawList& list, const DrawCommand& command) {
    for (std::size_t unit = 0; unit < command.shader->Textures().size(); ++unit) {
        // With a `firstTexture` of 4 and two textures in the shader, entries 4 and 5 go to units 0
        // and 1.
        const auto& used = list.textures[command.firstTexture + unit].texture;
        const Texture& texture = used ? *used : *resources_->white;
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(TargetOf(texture), Realize(texture));
    }
}

// May leave another framebuffer, program and vertex array bound, so callers run it before they
// bind a target.
void Gpu::FreeUnused() {
    const auto deleted =
        std::erase_if(resources_->textures, [](const auto& entry) { return entry.second.original.expired(); });
    std::erase_if(resources_->meshes, [](const auto& entry) { return entry.first.expired(); });
    // Freed meshes alone do not call for the extra draw, which is about textures still held in
    // units.
    if (deleted == 0) return;
    // Into a target that is always complete, whatever the window's state.
    const GLuint white = Realize(*resources_->white);
    glBindFramebuffer(GL_FRAMEBUFFER, resources_->framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, white, 0);
    resources_->drawOfNothing.Draw();
}

}  // namespace Pelmar::Engine
