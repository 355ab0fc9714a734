/*
 * Joins an engine to a GL surface: the event pump carries input in, and the renderer turns the
 * recorded draw list into draw calls. A frame goes through `draw` and then `present`, so
 * `readFrame` belongs between the two. The methods that issue GL work make this window's context
 * current first.
 */
#include "engine/Window.h"

#include "engine/Engine.h"
#include "engine/EventPump.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"

namespace zizovu {

Window::Window(Engine& engine, const WindowOptions& options)
    : engine_(engine), surface_(std::make_unique<GlWindow>(options, engine.frameSize())),
      renderer_(std::make_unique<Renderer>(engine.log(), engine.searchPath())),
      events_(std::make_unique<EventPump>(engine, *this, *surface_)), frame_(std::make_unique<DrawList>())
{
    engine_.window_ = this;
    // The surface was asked for the engine's frame size but reports its own size in pixels, and
    // the engine goes on with that.
    engine_.setFrameSize(surface_->pixels());
}

Window::~Window()
{
    engine_.window_ = nullptr;
    // Members are destroyed after this body in reverse order, so the renderer goes while its
    // context is current and the surface still exists.
    surface_->makeCurrent();
}

void Window::pollEvents(double wait_seconds)
{
    events_->poll(wait_seconds);
}

bool Window::isMinimised() const
{
    return SDL_GetWindowFlags(surface_->handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

bool Window::hasVsync() const
{
    return surface_->hasVsync();
}

int Window::draw()
{
    surface_->makeCurrent();
    engine_.record(*frame_);
    // One a frame, so that the first frame of a screen is not the one that uploads all of its sheets.
    if (const auto sheet = engine_.resources().decodedSheet())
        renderer_->upload(sheet);
    renderer_->render(*frame_, engine_.viewport().origin);
    // Counted before the list is cleared below.
    const auto calls = static_cast<int>(frame_->batches.size());
    // The batches would keep the textures of a closed screen from being purged.
    frame_->batches.clear();
    return calls;
}

void Window::present()
{
    SDL_GL_SwapWindow(surface_->handle());
}

void Window::finish()
{
    surface_->makeCurrent();
    glFinish();
}

std::optional<int> Window::saveFrame(const Path& file)
{
    const int calls = draw();
    return savePng(engine_.log(), readFrame(), file) ? std::optional(calls) : std::nullopt;
}

Image Window::readFrame()
{
    surface_->makeCurrent();
    return Renderer::read(engine_.frameSize());
}

Image Window::readPixels(const std::shared_ptr<Texture>& texture)
{
    surface_->makeCurrent();
    return renderer_->read(texture);
}

} // namespace zizovu
