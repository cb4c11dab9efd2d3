/*
 * Looks up, in the GL library that SDL has already loaded, the calls that tell the back buffer's
 * age and copy parts of it to the window. The constructor tries GLX and turns to EGL only when GLX
 * has no current context. A function pointer left null records that a feature is missing, and
 * `Age` and `CanShowParts` answer from that.
 */
#include "engine/platform/window/BackBuffer.hpp"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <dlfcn.h>

#include <algorithm>
#include <string_view>

namespace Pelmar::Engine {
namespace {

// GLX's own values, which no header here gives.
constexpr int kGlxScreen = 0x800C;
constexpr int kGlxBackBufferAge = 0x20F4;

/// The library as SDL loaded it, or none when SDL did not.
void* AlreadyLoaded(const char* name) {
    // `RTLD_NOLOAD` brings in nothing new, but on success it adds a reference, which
    // `CloseLibrary` gives back.
    return ::dlopen(name, RTLD_LAZY | RTLD_NOLOAD);
}

template <class Function>
Function Find(void* library, const char* name) {
    return reinterpret_cast<Function>(::dlsym(library, name));
}

// Compares whole names, since a plain search would also find a name that is only the start of a
// longer one: in "A_bc A_b", looking for "A_b" passes over the first word and matches the second.
bool Lists(const char* extensions, std::string_view extension) {
    if (!extensions) return false;
    for (std::string_view rest = extensions; !rest.empty();) {
        // After the last word `find` gives `npos`; both minimums keep the cut within the text, so
        // the loop ends on an empty rest.
        const std::size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == extension) return true;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

int CloseLibrary(void* library) {
    return library ? ::dlclose(library) : 0;
}

}  // namespace

BackBuffer::BackBuffer() : library_(AlreadyLoaded("libGL.so.1"), CloseLibrary) {
    if (void* const glx = library_.get()) {
        using Current = void* (*)();
        const auto context = Find<Current>(glx, "glXGetCurrentContext");
        const auto display = Find<Current>(glx, "glXGetCurrentDisplay");
        const auto drawable = Find<unsigned long (*)()>(glx, "glXGetCurrentDrawable");
        const auto queryContext = Find<int (*)(void*, void*, int, int*)>(glx, "glXQueryContext");
        const auto extensionsOf = Find<const char* (*)(void*, int)>(glx, "glXQueryExtensionsString");
        // libGL may be loaded while the context belongs to EGL. `context()` is then null, and the
        // search goes on below.
        if (context && display && drawable && queryContext && extensionsOf && context()) {
            display_ = display();
            glxDrawable_ = drawable();
            int screen = 0;
            queryContext(display_, context(), kGlxScreen, &screen);
            const char* const extensions = extensionsOf(display_, screen);
            if (Lists(extensions, "GLX_EXT_buffer_age")) queryDrawable_ = Find<QueryDrawable>(glx, "glXQueryDrawable");
            if (Lists(extensions, "GLX_MESA_copy_sub_buffer")) {
                copySubBuffer_ = Find<CopySubBuffer>(glx, "glXCopySubBufferMESA");
            }
            return;
        }
    }
    library_.reset(AlreadyLoaded("libEGL.so.1"));
    void* const egl = library_.get();
    if (!egl) return;
    const auto display = Find<EGLDisplay (*)()>(egl, "eglGetCurrentDisplay");
    const auto surface = Find<EGLSurface (*)(EGLint)>(egl, "eglGetCurrentSurface");
    const auto extensionsOf = Find<const char* (*)(EGLDisplay, EGLint)>(egl, "eglQueryString");
    if (!display || !surface || !extensionsOf || display() == EGL_NO_DISPLAY) return;
    display_ = display();
    eglSurface_ = surface(EGL_DRAW);
    // EGL is asked for the age alone. `copySubBuffer_` stays null on this path, so `CanShowParts`
    // is false and frames are shown by a swap.
    if (Lists(extensionsOf(display_, EGL_EXTENSIONS), "EGL_EXT_buffer_age")) {
        querySurface_ = Find<QuerySurface>(egl, "eglQuerySurface");
    }
}

BackBuffer::~BackBuffer() = default;

int BackBuffer::Age() const {
    // At most one of the two queries is set, because the constructor returns once it has settled
    // on GLX.
    if (queryDrawable_) {
        unsigned age = 0;
        queryDrawable_(display_, glxDrawable_, kGlxBackBufferAge, &age);
        return static_cast<int>(age);
    }
    if (querySurface_) {
        EGLint age = 0;
        // A failed query reads as age 0, which means that nothing is known of the picture.
        if (querySurface_(display_, eglSurface_, EGL_BUFFER_AGE_EXT, &age) != EGL_TRUE) return 0;
        return age;
    }
    return 0;
}

// Call it only when `CanShowParts` is true: the pointer is not checked here. GLX counts x and y
// from the window's bottom left.
void BackBuffer::ShowParts(std::span<const Viewport> parts) const {
    for (const Viewport& part : parts) {
        copySubBuffer_(display_, glxDrawable_, part.x, part.y, part.size.width, part.size.height);
    }
}

}  // namespace Pelmar::Engine
