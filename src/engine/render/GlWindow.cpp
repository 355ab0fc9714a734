/*
 * Opens an SDL window and gives it an OpenGL ES 2 context, bringing up SDL's video system the
 * first time. The order matters: hints come before the video system, context attributes after it
 * but before the window, and the swap interval once a context is current. Offscreen windows get
 * neither a minimum size nor vsync.
 */
#include "engine/render/GlWindow.h"

#include <SDL.h>

namespace zizovu {
namespace {

constexpr int smallest_width = 180;
constexpr int smallest_height = 300;

void askForEs2()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // Eight stencil bits can count up to 255 masks lying over one another.
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

/// The video system and the graphics driver stay up until the process ends: the driver leaks when it is unloaded.
void startVideo(bool offscreen)
{
    // The first window settles the driver for the whole process; a later one that differs in being
    // offscreen does not change it.
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return;
    if (offscreen) {
        // Override priority beats an SDL_VIDEODRIVER in the environment, which a plain SDL_SetHint
        // would yield to.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself, SDL would fall back on a driver that shows nothing. SDL_VIDEODRIVER overrides this.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("no display to open a window on ({})", SDL_GetError()));
    askForEs2();
    // SDL counts these loads. Each window adds one and gives it back when destroyed, so this extra
    // one keeps the library loaded after the last window closes.
    SDL_GL_LoadLibrary(nullptr);
}

} // namespace

GlWindow::GlWindow(const WindowOptions& options, Size size)
{
    startVideo(options.offscreen);
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(size.width), static_cast<int>(size.height),
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window_)
        context_.reset(SDL_GL_CreateContext(handle()));
    // One check covers both failures, since without a window the context stays null too.
    if (!context_)
        throw std::runtime_error(fmt::format("OpenGL ES 2 is not available ({})", SDL_GetError()));
    if (!options.offscreen) {
        SDL_SetWindowMinimumSize(handle(), smallest_width, smallest_height);
        // Acts on the current context, which SDL_GL_CreateContext has just made this one. Zero
        // means that the driver accepted the interval.
        vsync_ = SDL_GL_SetSwapInterval(1) == 0;
    }
}

Size GlWindow::pixels() const
{
    int width = 0;
    int height = 0;
    // Can exceed the window's own size on a dense display: 400 by 600 at a scale of 2 gives 800 by
    // 1200.
    SDL_GL_GetDrawableSize(handle(), &width, &height);
    return {width, height};
}

void GlWindow::makeCurrent() const
{
    SDL_GL_MakeCurrent(handle(), context_.get());
}

} // namespace zizovu
