#pragma once

#include "core/Files.h"
#include "core/Geometry.h"

#include <functional>
#include <memory>
#include <string>

namespace zizovu {

class Engine;
class EventPump;
class GlWindow;
class Renderer;
class Texture;
struct DrawList;
struct Image;

struct WindowOptions {
    std::string title;
    /// Draws into memory and needs no display.
    bool offscreen = false;
};

/// Shows an engine and feeds it input: the mouse is the finger and Escape the back key. An engine has one window in
/// its life, which may come late and must go first.
class Window {
public:
    /// Opens at the engine's frame size. Throws std::runtime_error, with one line for the player, when there is no
    /// display or no OpenGL ES 2.
    Window(Engine& engine, const WindowOptions& options);
    ~Window();

    /// Hands the waiting events to the engine, after sleeping up to `wait_seconds` for the first.
    void pollEvents(double wait_seconds = 0);
    /// Called from `pollEvents`, when the player closes the window or drops a file on it.
    std::function<void()> on_close;
    std::function<void(const Path&)> on_file_drop;

    bool isMinimised() const;
    /// Whether `present` waits for the display; if not, the caller must pace itself.
    bool hasVsync() const;

    /// Sends the top scene to the graphics driver; answers the number of draw calls.
    int draw();
    /// Shows what was drawn.
    void present();
    /// Waits until what was drawn is complete.
    void finish();
    /// Draws the frame and saves it as PNG. Answers the draw calls; none, and logged, when it cannot be written.
    std::optional<int> saveFrame(const Path& file);

    /// The frame drawn last and not yet presented.
    Image readFrame();
    /// The pixels of a picture made by `renderToPicture`.
    Image readPixels(const std::shared_ptr<Texture>& texture);

private:
    Engine& engine_;
    std::unique_ptr<GlWindow> surface_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<EventPump> events_;
    std::unique_ptr<DrawList> frame_;
};

} // namespace zizovu
