#pragma once

#include "core/Geometry.h"

#include <functional>
#include <string>

namespace zizovu {

enum class TouchPhase { began, moved, ended, cancelled };

/// The one finger, or the mouse. Points are in the world, whose origin is the design area's lower left corner.
struct Touch {
    TouchPhase phase = TouchPhase::began;
    Vec2 at;
    Vec2 previous;
    Vec2 start;
    /// Whether the listeners beneath miss this event. It starts true for `began` and false afterwards; a handler may
    /// change it.
    bool swallow = false;
};

/// Any handler may be left out. Listeners are asked wherever the touch is: test it with `Node::contains`.
struct TouchListener {
    /// True claims the touch, whose later events then come here. Without this handler no touch is claimed.
    std::function<bool(Touch&)> began;
    std::function<void(Touch&)> moved;
    std::function<void(Touch&)> ended;
    std::function<void(Touch&)> cancelled;
    /// Sees every phase of a touch that a descendant holds: `began` after it, the others before it. True, for `began`
    /// or `moved`, steals the touch: the descendant is cancelled, and that move and all later events come here.
    std::function<bool(const Touch&)> intercept;
};

struct Wheel {
    Vec2 at;      ///< The pointer, in the world.
    Vec2 notches; ///< y is positive away from the player, x to the right.
};

enum class Key { back, enter, backspace, erase, left, right, home, end };

struct KeyEvent {
    Key key = Key::back;
    bool pressed = true; ///< False when released. A held editing key is pressed again and again.
};

struct TextEvent {
    enum class Kind {
        insert,  ///< Typed, pasted or chosen in the input method; ends a composition.
        compose, ///< The input method's unfinished text; empty when it is given up.
        replace, ///< Takes the place of the whole text.
    };

    Kind kind = Kind::insert;
    std::string text;
};

/// All that a node listens to. Wheel and key handlers answer whether they used the event.
struct Listeners {
    TouchListener touch;
    std::function<bool(const Wheel&)> wheel;
    std::function<bool(const KeyEvent&)> key;
    std::function<void(const TextEvent&)> text;
};

} // namespace zizovu
