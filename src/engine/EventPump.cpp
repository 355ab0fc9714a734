/*
 * Empties SDL's queue at each `poll` and passes what it finds to the engine's input, its frame
 * size or the window's callbacks. Points go through `windowToWorld`, worked out afresh for each
 * use because a resize may come between two events. Before it waits, `poll` brings SDL's text
 * input in line with the focused node; the area last sent is remembered, so that SDL is told only
 * of changes.
 */
#include "engine/EventPump.h"

#include "engine/Engine.h"
#include "engine/render/GlWindow.h"

#include <SDL_clipboard.h>

namespace zizovu {
namespace {

using SdlText = std::unique_ptr<char, ReleasedBy<SDL_free>>;

std::optional<Key> keyOf(SDL_Keycode code)
{
    constexpr std::pair<SDL_Keycode, Key> keys[] = {{SDLK_ESCAPE, Key::back},         {SDLK_AC_BACK, Key::back},
                                                    {SDLK_RETURN, Key::enter},        {SDLK_KP_ENTER, Key::enter},
                                                    {SDLK_BACKSPACE, Key::backspace}, {SDLK_DELETE, Key::erase},
                                                    {SDLK_LEFT, Key::left},           {SDLK_RIGHT, Key::right},
                                                    {SDLK_HOME, Key::home},           {SDLK_END, Key::end}};
    for (const auto& [known, key] : keys)
        if (known == code)
            return key;
    return std::nullopt;
}

bool isPaste(const SDL_Keysym& key)
{
    return (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

} // namespace

EventPump::EventPump(Engine& engine, const Window& window, const GlWindow& surface)
    : engine_(engine), window_(window), surface_(surface)
{
    // SDL 2 can start with text input already active; once stopped, it is opened by `followFocus`
    // when a node has the focus.
    SDL_StopTextInput();
}

void EventPump::poll(double wait_seconds)
{
    followFocus();
    // With a null event SDL waits but leaves the event in its queue, where the loop below finds
    // it. A wait of 0.0005 seconds becomes 0 milliseconds and is skipped.
    if (const auto milliseconds = static_cast<int>(wait_seconds * 1000); milliseconds > 0)
        SDL_WaitEventTimeout(nullptr, milliseconds);
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);
}

void EventPump::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return handleButton(event.button);
    case SDL_MOUSEMOTION:
        // The pointer also moves with no button held; only a drag with the left button counts as a
        // touch.
        if (event.motion.state & SDL_BUTTON_LMASK)
            engine_.input().touchMove(windowToWorld().apply({event.motion.x, event.motion.y}));
        return;
    case SDL_MOUSEWHEEL:
        return engine_.input().wheel({windowToWorld().apply({event.wheel.mouseX, event.wheel.mouseY}),
                                      {event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return handleKey(event.key);
    case SDL_TEXTINPUT:
        return handleText(TextEvent::Kind::insert, event.text.text);
    case SDL_TEXTEDITING:
        return handleText(TextEvent::Kind::compose, event.edit.text);
    case SDL_TEXTEDITING_EXT:
        // The extended event owns a heap string that its receiver must free, unlike the plain one,
        // whose text lies within the event. The wrapper lives until the call has returned.
        return handleText(TextEvent::Kind::compose, SdlText(event.editExt.text).get());
    case SDL_WINDOWEVENT:
        return handleWindow(event.window);
    case SDL_DROPTEXT:
    case SDL_DROPFILE:
        // The string is the receiver's to free for either kind of drop, so it is wrapped before
        // the kind and the callback are tested.
        if (const SdlText file(event.drop.file); event.type == SDL_DROPFILE && window_.on_file_drop)
            window_.on_file_drop(file.get());
        return;
    case SDL_QUIT:
        if (window_.on_close)
            window_.on_close();
        return;
    default:
        return;
    }
}

void EventPump::handleButton(const SDL_MouseButtonEvent& event)
{
    if (event.button != SDL_BUTTON_LEFT)
        return;
    const auto at = windowToWorld().apply({event.x, event.y});
    // A release counts wherever it falls, since the touch may have been dragged out of the design
    // area; a press must begin inside it.
    if (event.state == SDL_RELEASED)
        engine_.input().touchUp(at);
    else if (rectContainsPoint(at, {{}, engine_.designSize()}))
        engine_.input().touchDown(at);
}

void EventPump::handleKey(const SDL_KeyboardEvent& event)
{
    const bool pressed = event.state == SDL_PRESSED;
    // Only the press pastes. The release goes on to `keyOf`, which knows neither V nor Insert and
    // so drops it.
    if (pressed && isPaste(event.keysym))
        return handleText(TextEvent::Kind::insert, SdlText(SDL_GetClipboardText()).get());
    const auto key = keyOf(event.keysym.sym);
    // Back and enter act once however long they are held, while the editing keys pass on their
    // repeats.
    if (key && !(event.repeat && (key == Key::back || key == Key::enter)))
        engine_.input().key({*key, pressed});
}

void EventPump::handleText(TextEvent::Kind kind, const char* text)
{
    engine_.input().text({kind, text});
}

void EventPump::handleWindow(const SDL_WindowEvent& event)
{
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        engine_.setFrameSize(surface_.pixels());
        // The same area of the world now lies elsewhere in the window, so forgetting it makes the
        // next `followFocus` send it again.
        text_area_.reset();
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // The button may be released over another window, so the touch is not left waiting for its
        // end.
        engine_.input().touchCancel();
    }
}

void EventPump::followFocus()
{
    const auto* focus = engine_.input().focus();
    if (static_cast<bool>(SDL_IsTextInputActive()) != (focus != nullptr))
        focus ? SDL_StartTextInput() : SDL_StopTextInput();
    if (!focus || text_area_ == focus->boundsInWorld())
        return;
    text_area_ = focus->boundsInWorld();
    // SDL takes the rectangle in window coordinates, hence the inverse of the way that the pointer
    // takes.
    const auto [origin, size] = windowToWorld().inverse().bounds(*text_area_);
    const SDL_Rect box{static_cast<int>(origin.x), static_cast<int>(origin.y), static_cast<int>(size.width),
                       static_cast<int>(size.height)};
    SDL_SetTextInputRect(&box);
}

Transform EventPump::windowToWorld() const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(surface_.handle(), &width, &height);
    const auto frame = engine_.frameSize();
    // The negative scale turns the y axis over: in a window 400 high with a frame 800 high, y = 0
    // at the top becomes 800 and y = 400 becomes 0. The product below applies this first, then
    // undoes the viewport's origin and zoom.
    const auto to_pixels = Transform::of({0, frame.height}, 0, {frame.width / width, -frame.height / height});
    const float zoom = engine_.pixelsPerPoint();
    return Transform::of(engine_.viewport().origin, 0, {zoom, zoom}).inverse() * to_pixels;
}

} // namespace zizovu
