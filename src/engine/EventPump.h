#pragma once

#include "engine/Events.h"
#include "engine/Transform.h"

#include <SDL_events.h>

#include <optional>

namespace zizovu {

class Engine;
class GlWindow;
class Window;

/// Turns SDL's events into the engine's.
class EventPump {
public:
    EventPump(Engine& engine, const Window& window, const GlWindow& surface);

    void poll(double wait_seconds);

private:
    void handle(const SDL_Event& event);
    void handleButton(const SDL_MouseButtonEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleText(TextEvent::Kind kind, const char* text);
    void handleWindow(const SDL_WindowEvent& event);
    /// Opens the input method beside the focused node, or closes it.
    void followFocus();
    /// From the window's coordinates, which run down from the top and need not be pixels, to the world.
    Transform windowToWorld() const;

    Engine& engine_;
    const Window& window_;
    const GlWindow& surface_;
    std::optional<Rect> text_area_;
};

} // namespace zizovu
