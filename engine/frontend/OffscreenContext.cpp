#include "engine/frontend/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <dlfcn.h>
#include <link.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "engine/frontend/GlApi.h"

namespace engine {

#ifdef __EMSCRIPTEN__
// The browser draws only into its page's canvas (WebGL 2): no offscreen contexts there.
struct OffscreenContext::Egl {};

OffscreenContext::OffscreenContext() { throw std::runtime_error("no offscreen drawing in the browser"); }

OffscreenContext::~OffscreenContext() = default;

void OffscreenContext::makeCurrent() const { throw std::runtime_error("no offscreen drawing in the browser"); }

std::string OffscreenContext::rendererName() const { return {}; }

#else

namespace {

// The EGL display is one per process, shared by every offscreen context: it is let go (and the
// rasterizer's threads with it) when the last context closes, not before.
std::atomic<int> openContexts{0};

}  // namespace

struct OffscreenContext::Egl {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface surface = EGL_NO_SURFACE;

    ~Egl() {
        if (display == EGL_NO_DISPLAY) return;
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
        if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
        if (--openContexts == 0) eglTerminate(display);
    }
};

namespace {

bool hasExtension(const char* list, const char* name) {
    if (!list) return false;
    const std::size_t n = std::strlen(name);
    for (const char* p = std::strstr(list, name); p; p = std::strstr(p + n, name))
        if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
    return false;
}

// Mesa loads its driver (and LLVM) when a display starts and unloads it when the last display
// ends. Keeping it loaded for the rest of the process spares the reload on the next context, and
// the driver's thread-local data then never vanishes under a running thread or a leak checker.
void keepDriverLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            const char* path = info->dlpi_name;
            if (path && (std::strstr(path, "/dri/") || std::strstr(path, "libgallium") || std::strstr(path, "libLLVM")))
                dlopen(path, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

EGLDisplay surfacelessDisplay() {
    const char* client = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!hasExtension(client, "EGL_MESA_platform_surfaceless")) return EGL_NO_DISPLAY;
    const auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) return EGL_NO_DISPLAY;
    return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

}  // namespace

OffscreenContext::OffscreenContext() : egl_(std::make_unique<Egl>()) {
    // Same pictures everywhere: the software rasterizer, whatever GPU the machine has.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);

    bool surfaceless = true;
    EGLint major = 0, minor = 0;
    egl_->display = surfacelessDisplay();
    if (egl_->display == EGL_NO_DISPLAY || !eglInitialize(egl_->display, &major, &minor)) {
        surfaceless = false;
        egl_->display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
        if (egl_->display == EGL_NO_DISPLAY || !eglInitialize(egl_->display, &major, &minor)) {
            egl_->display = EGL_NO_DISPLAY;
            throw std::runtime_error("no EGL display for offscreen drawing");
        }
    }
    ++openContexts;
    keepDriverLoaded();
    if (!eglBindAPI(EGL_OPENGL_API)) throw std::runtime_error("EGL has no desktop OpenGL");

    const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                       EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(egl_->display, configAttributes, &config, 1, &count) || count == 0) {
        if (!surfaceless) throw std::runtime_error("no EGL configuration for offscreen drawing");
        config = nullptr;  // surfaceless contexts need none
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                        EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                        EGL_NONE};
    egl_->context = eglCreateContext(egl_->display, config, EGL_NO_CONTEXT, contextAttributes);
    if (egl_->context == EGL_NO_CONTEXT) throw std::runtime_error("no OpenGL 3.3 core context");
    if (!surfaceless) {
        const EGLint pbufferAttributes[] = {EGL_WIDTH, 16, EGL_HEIGHT, 16, EGL_NONE};
        egl_->surface = eglCreatePbufferSurface(egl_->display, config, pbufferAttributes);
        if (egl_->surface == EGL_NO_SURFACE) throw std::runtime_error("no EGL pbuffer for offscreen drawing");
    }
    makeCurrent();
}

OffscreenContext::~OffscreenContext() = default;

void OffscreenContext::makeCurrent() const {
    if (!eglMakeCurrent(egl_->display, egl_->surface, egl_->surface, egl_->context))
        throw std::runtime_error("cannot make the offscreen context current");
}

std::string OffscreenContext::rendererName() const {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

#endif

}  // namespace engine
