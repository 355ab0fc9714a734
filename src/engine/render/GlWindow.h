#pragma once

#include "engine/ReleasedBy.h"
#include "engine/Window.h"

#include <SDL_video.h>

namespace zizovu {

/// An SDL window with its OpenGL ES 2 context.
class GlWindow {
public:
    /// Throws std::runtime_error, saying what is missing.
    GlWindow(const WindowOptions& options, Size size);

    SDL_Window* handle() const { return window_.get(); }
    Size pixels() const;
    bool hasVsync() const { return vsync_; }
    void makeCurrent() const;

private:
    std::unique_ptr<SDL_Window, ReleasedBy<SDL_DestroyWindow>> window_;
    std::unique_ptr<void, ReleasedBy<SDL_GL_DeleteContext>> context_;
    bool vsync_ = false;
};

} // namespace zizovu
