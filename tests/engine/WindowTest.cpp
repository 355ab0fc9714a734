/*
 * Pushes SDL events into the queue and checks what the scene and the close handler hear once the
 * window has polled them.
 */
#include "engine/Window.h"
#include "tests/engine/Stage.h"

#include <SDL2/SDL_events.h>

namespace zizovu {
namespace {

using WindowEvents = Stage;

TEST_F(WindowEvents, TheMouseIsAFingerInTheDesignAreaAndEscapeIsBack)
{
    // The design area of 100 by 100 is doubled to fit the height, which leaves bars of 50 at the
    // sides. Window y grows downwards, so (70, 40) becomes ((70 - 50) / 2, (200 - 40) / 2) = (10,
    // 80).
    engine.setFrameSize({300, 200});
    Window window(engine, {.offscreen = true});
    std::string heard;
    scene.onTouch({.began = [&](Touch& touch) {
        heard += fmt::format("{},{} ", touch.at.x, touch.at.y);
        return true;
    }});
    scene.onKey([&](const KeyEvent& event) {
        heard += event.key == Key::back ? "back " : "other ";
        return true;
    });
    window.on_close = [&] { heard += "close"; };

    const auto press = [](Uint8 button, int x, int y) {
        return SDL_Event{
            .button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .state = SDL_PRESSED, .x = x, .y = y}};
    };
    const auto escape = [](Uint8 repeat) {
        return SDL_Event{
            .key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}};
    };
    // The right button, the press at x 20, which is in the left bar, and the repeated escape must
    // go unheard.
    for (auto event : {press(SDL_BUTTON_LEFT, 70, 40), press(SDL_BUTTON_RIGHT, 70, 40), press(SDL_BUTTON_LEFT, 20, 40),
                       escape(0), escape(1), SDL_Event{.type = SDL_QUIT}})
        SDL_PushEvent(&event);
    window.pollEvents();
    EXPECT_EQ(heard, "10,80 back close");
}

} // namespace

} // namespace zizovu
