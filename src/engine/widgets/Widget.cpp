/*
 * Turns a node's raw touches into presses and clicks. The listener hands a new touch to begin()
 * and its later events to follow(), and both store it in touch_ and call announce(). That tells
 * the control first, then the handler. An end outside the node is reported as a cancellation.
 */
#include "engine/widgets/Widget.h"

namespace zizovu {

Widget& Widget::of(Node& node)
{
    auto& widget = node.attachment<Widget>();
    widget.node_ = &node;
    return widget;
}

void Widget::onTouch(Handler handler)
{
    handler_ = std::move(handler);
    setTouchEnabled(true);
}

void Widget::onClick(std::function<void()> handler)
{
    onTouch([handler = std::move(handler)](Node&, TouchPhase phase) {
        if (phase == TouchPhase::ended)
            handler();
    });
}

void Widget::setControl(Control control)
{
    control_ = std::move(control);
    setTouchEnabled(true);
}

void Widget::setTouchEnabled(bool enabled)
{
    touch_enabled_ = enabled;
    // The listener is installed once. Later switches only change the flag that takesTouches()
    // reads.
    if (enabled && !std::exchange(listening_, true))
        listen();
}

void Widget::listen()
{
    const auto later = [this](Touch& touch) { follow(touch); };
    node_->onTouch({
        .began = [this](Touch& touch) { return begin(touch); },
        .moved = later,
        .ended = later,
        .cancelled = later,
        .intercept =
            [this](const Touch& touch) { return control_.intercept && takesTouches() && control_.intercept(touch); },
    });
}

bool Widget::begin(const Touch& touch)
{
    if (!takesTouches() || !node_->contains(touch.at))
        return false;
    touch_ = touch;
    pressed_bounds_ = node_->boundsInWorld();
    began_here_ = pressed_ = true;
    announce();
    return true;
}

void Widget::follow(const Touch& touch)
{
    // A touch that did not begin here never counts as inside, and neither does one whose widget
    // has been switched off meanwhile.
    const bool inside =
        began_here_ && takesTouches() && (node_->contains(touch.at) || rectContainsPoint(touch.at, pressed_bounds_));
    touch_ = touch;
    if (touch.phase == TouchPhase::ended && !inside)
        touch_.phase = TouchPhase::cancelled;
    pressed_ = inside && touch.phase == TouchPhase::moved;
    announce();
}

void Widget::announce()
{
    const auto phase = touch_.phase;
    const bool is_own = began_here_;
    // Cleared before the callbacks run, which is why is_own is read first. The control hears of
    // intercepted touches too, the handler only of those that began here.
    if (phase == TouchPhase::ended || phase == TouchPhase::cancelled)
        began_here_ = false;

    if (control_.react)
        control_.react(touch_);
    // A copy, since a handler may replace itself.
    if (const auto handler = handler_; handler && is_own)
        handler(*node_, phase);
}

} // namespace zizovu
