#pragma once

#include "engine/Node.h"

namespace zizovu {

/// Makes a node of any class something to press: it takes and swallows the touches that begin inside it.
///
///     Widget::of(panel.find("okBtn")).onClick([this] { close(); });
class Widget {
public:
    /// `ended` is a completed click. A touch that ends elsewhere, or turns into a scroll, is `cancelled`.
    using Handler = std::function<void(Node&, TouchPhase)>;

    /// What a control does by itself, before the handler hears of the touch.
    struct Control {
        std::function<void(const Touch&)> react;
        std::function<bool(const Touch&)> intercept; ///< As in `TouchListener`.
    };

    /// The node's widget. A new one takes no touches yet; one that does has replaced the node's touch listener.
    static Widget& of(Node& node);

    /// Each replaces the earlier handler and turns touches on.
    void onTouch(Handler handler);
    void onClick(std::function<void()> handler);
    void setControl(Control control);

    /// Touches pass through a widget unless both switches are on. Neither changes its look.
    bool isTouchEnabled() const { return touch_enabled_; }
    void setTouchEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    /// Whether a finger that went down on the node is still on it.
    bool isPressed() const { return pressed_; }
    /// The latest event of the latest touch.
    const Touch& touch() const { return touch_; }

private:
    bool takesTouches() const { return touch_enabled_ && enabled_; }
    void listen();
    bool begin(const Touch& touch);
    void follow(const Touch& touch);
    void announce();

    Node* node_ = nullptr;
    Handler handler_;
    Control control_;
    Touch touch_;
    Rect pressed_bounds_; ///< Feedback may shrink the node from under the finger, which must not lose the click.
    bool listening_ = false;
    bool touch_enabled_ = false;
    bool enabled_ = true;
    bool began_here_ = false;
    bool pressed_ = false;
};

} // namespace zizovu
