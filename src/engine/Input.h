#pragma once

#include "core/Weak.h"
#include "engine/Events.h"

#include <optional>
#include <vector>

namespace zizovu {

class Engine;
class Node;

/// Hands events, at once, to the visible nodes of the top scene that are in sight, the one drawn last first. Points are
/// in the world.
class Input {
public:
    explicit Input(Engine& engine) : engine_(engine) {}

    void touchDown(Vec2 at);
    void touchMove(Vec2 at);
    void touchUp(Vec2 at);
    void touchCancel();
    void wheel(const Wheel& wheel);
    /// The focused node is asked first.
    void key(const KeyEvent& event);
    /// Goes to the focused node; false when there is none.
    bool text(const TextEvent& event);

    /// While a node has the focus, the window takes text and the input method opens beside that node.
    void setFocus(Node* node);
    /// Null as well while the node is hidden or outside the top scene.
    Node* focus() const;

private:
    using Nodes = std::vector<Weak<Node>>;

    Nodes listeningNodes(std::optional<Vec2> pointer) const;
    void findObservers();
    void advanceTouch(TouchPhase phase, Vec2 at);
    void offerToObservers();
    void cancel(const std::function<bool(const Node&)>& which);
    bool deliver(Node& node, TouchPhase phase) const;

    Engine& engine_;
    Touch touch_;
    Nodes holders_;
    Nodes observers_; ///< The ancestors of the holders that may still steal the touch, nearest first.
    Weak<Node> focus_;
};

} // namespace zizovu
