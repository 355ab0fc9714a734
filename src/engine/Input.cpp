/*
 * Routes the one touch, the wheel, keys and text to the listeners of nodes. A press is offered
 * from front to back, and those that claim it become the holders, which receive its later events;
 * ancestors of theirs with an `intercept` become observers, which may steal it. Handlers may
 * remove nodes or start another cancel, so the loops run over weak references in copied or emptied
 * lists and test each node again before using it.
 */
#include "engine/Input.h"

#include "engine/Engine.h"

#include <ranges>

namespace zizovu {
namespace {

/// Whether the node and all its ancestors take touches, at `point` when there is one.
bool takesTouches(const Node& node, std::optional<Vec2> point = {})
{
    // One hidden or disabled link shuts off the whole branch. Clipping is tested only with a
    // point, so a touch that is already held may be dragged out of the clipped area.
    for (const auto* link = &node; link; link = link->parent())
        if (!link->visible() || !link->touchesEnabled() || (point && link->clipsAway(*point)))
            return false;
    return node.isRunning();
}

/// Handlers are copied before they are called, so that one may replace itself.
template <class Handler>
Handler handlerOf(const Weak<Node>& node, Handler Listeners::*handler)
{
    return node && node->listeners() ? node->listeners()->*handler : Handler();
}

bool holds(const std::vector<Weak<Node>>& nodes, const Node* node)
{
    return std::ranges::find(nodes, node, &Weak<Node>::get) != nodes.end();
}

/// Takes the living nodes that `which` accepts out of the list.
std::vector<Weak<Node>> extract(std::vector<Weak<Node>>& nodes, const std::function<bool(const Node&)>& which)
{
    std::vector<Weak<Node>> taken;
    // Both lists keep their order, and nodes that have gone drop out of either.
    for (auto& node : std::exchange(nodes, {}))
        if (node)
            (which(*node) ? taken : nodes).push_back(std::move(node));
    return taken;
}

} // namespace

void Input::touchDown(Vec2 at)
{
    // A touch that is still held is cancelled first, so its holders hear of its end before the
    // next begins.
    touchCancel();
    touch_ = {TouchPhase::began, at, at, at};
    for (const auto& node : listeningNodes(at)) {
        // Each listener gets a fresh copy, so one that declines cannot change what the next one
        // sees. One that claims the touch and clears `swallow` becomes a holder, and the walk goes
        // on beneath it.
        auto touch = touch_;
        touch.swallow = true;
        const auto began = handlerOf(node, &Listeners::touch).began;
        if (!began || !began(touch))
            continue;
        holders_.push_back(node);
        if (touch.swallow)
            break;
    }
    // This must follow the loop, because observers are found by climbing from the holders.
    findObservers();
    offerToObservers();
}

void Input::touchMove(Vec2 at)
{
    advanceTouch(TouchPhase::moved, at);
    // A holder that sets `swallow` keeps this one move from those beneath, which still remain
    // holders.
    for (const auto& node : Nodes(holders_))
        if (node && deliver(*node, TouchPhase::moved))
            break;
}

void Input::touchUp(Vec2 at)
{
    advanceTouch(TouchPhase::ended, at);
    // The observers have seen the end in `advanceTouch`; dropped here, they cannot also be told of
    // a cancel that a holder's handler sets off.
    observers_.clear();
    bool swallowed = false;
    // If the second of three holders swallows the end, the first two get `ended` and the third
    // gets `cancelled`.
    for (const auto& node : std::exchange(holders_, {}))
        if (node)
            swallowed |= deliver(*node, swallowed ? TouchPhase::cancelled : TouchPhase::ended);
}

void Input::touchCancel()
{
    cancel([](const Node&) { return true; });
}

void Input::wheel(const Wheel& wheel)
{
    // A wheel listener is covered by a touch listener in front of it, a dialog's shade say, that spans the pointer or
    // has no bounds, unless that is a descendant of its own.
    Nodes in_front;
    for (const auto& node : listeningNodes(wheel.at)) {
        const auto handler = handlerOf(node, &Listeners::wheel);
        const auto covers = [&](const Weak<Node>& other) { return other && !other->isWithin(*node); };
        if (handler && std::ranges::none_of(in_front, covers) && handler(wheel))
            return;
        if (handlerOf(node, &Listeners::touch).began && (node->size() == Size() || node->contains(wheel.at)))
            in_front.push_back(node);
    }
}

void Input::key(const KeyEvent& event)
{
    auto nodes = listeningNodes({});
    // The focus may have been scrolled out of sight, where the walk passes it over.
    if (auto* focused = focus(); focused && focused->listeners() && !holds(nodes, focused))
        nodes.emplace_back(*focused);
    // The focused node is asked first, and the others stay in order from front to back.
    std::ranges::stable_partition(nodes, [focused = focus()](const Weak<Node>& node) { return node.get() == focused; });
    for (const auto& node : nodes)
        if (const auto handler = handlerOf(node, &Listeners::key); handler && handler(event))
            return;
}

bool Input::text(const TextEvent& event)
{
    // With no focus, or one that has no text handler, this is empty and the answer is false.
    const auto handler = handlerOf(focus(), &Listeners::text);
    if (handler)
        handler(event);
    return handler != nullptr;
}

void Input::setFocus(Node* node)
{
    focus_ = node;
}

Node* Input::focus() const
{
    // A node that is not running or not shown loses the focus only for as long as that lasts,
    // since `focus_` still refers to it.
    return focus_ && focus_->isRunning() && focus_->isShown() ? focus_.get() : nullptr;
}

Input::Nodes Input::listeningNodes(std::optional<Vec2> pointer) const
{
    Nodes nodes;
    engine_.scene().walkInSight([&](Node& node) {
        if (node.listeners() && (!pointer || takesTouches(node, pointer)))
            nodes.emplace_back(node);
    });
    // Reversed, the list has the frontmost node first, the order in which events are offered.
    std::ranges::reverse(nodes);
    return nodes;
}

void Input::findObservers()
{
    // Two holders may share ancestors, so the tests keep each observer single, and a holder never
    // observes as well. The nearest ancestor of a holder comes before those further up.
    for (const auto& holder : holders_)
        for (auto* node = holder ? holder->parent() : nullptr; node; node = node->parent())
            if (node->listeners() && node->listeners()->touch.intercept && !holds(holders_, node) &&
                !holds(observers_, node))
                observers_.emplace_back(node);
}

void Input::advanceTouch(TouchPhase phase, Vec2 at)
{
    // The old `at` is read before the assignment, so it becomes `previous`, while `start` stays.
    touch_ = {phase, at, touch_.at, touch_.start};
    // Nodes hidden or disabled since the last event are cancelled before the new one is offered to
    // the rest.
    cancel([](const Node& node) { return !takesTouches(node); });
    offerToObservers();
}

void Input::offerToObservers()
{
    for (const auto& observer : Nodes(observers_)) {
        const auto intercept = handlerOf(observer, &Listeners::touch).intercept;
        // The observer is tested again after its handler, which may have destroyed it. At `ended`
        // nothing is left to steal, so the answer is ignored.
        if (!intercept || !intercept(touch_) || !observer || touch_.phase == TouchPhase::ended)
            continue;
        const auto* thief = observer.get();
        // The thief leaves the observers before the cancel and joins the holders after it, so it
        // is not told that the touch it has just taken was cancelled. Holders outside its branch
        // keep theirs.
        extract(observers_, [thief](const Node& node) { return &node == thief; });
        cancel([thief](const Node& node) { return node.isWithin(*thief); });
        holders_.push_back(observer);
        return;
    }
}

void Input::cancel(const std::function<bool(const Node&)>& which)
{
    auto touch = touch_;
    touch.phase = TouchPhase::cancelled;
    // Each list loses the chosen nodes before their handlers run, so a handler that sets off
    // another cancel cannot have the same node told twice from that list.
    for (const auto& observer : extract(observers_, which))
        if (const auto intercept = handlerOf(observer, &Listeners::touch).intercept)
            intercept(touch);
    for (const auto& holder : extract(holders_, which))
        if (holder)
            deliver(*holder, TouchPhase::cancelled);
}

bool Input::deliver(Node& node, TouchPhase phase) const
{
    const auto& listener = node.listeners()->touch;
    const auto handler = phase == TouchPhase::moved   ? listener.moved
                         : phase == TouchPhase::ended ? listener.ended
                                                      : listener.cancelled;
    // The handler changes only a copy; its `swallow` comes back as the answer, which is false when
    // there is no handler.
    auto touch = touch_;
    touch.phase = phase;
    if (handler)
        handler(touch);
    return touch.swallow;
}

} // namespace zizovu
