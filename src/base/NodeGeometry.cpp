/*
 * Places nodes by shares of a size, changes anchors without moving what is drawn, and fits nodes
 * to a screen that may be larger than the play area. The two screen-following functions register a
 * callback that works out the layout afresh from the node's current state, so the node can be
 * moved in between.
 */
#include "base/NodeGeometry.h"

#include "base/PlayArea.h"
#include "core/Math.h"
#include "engine/Engine.h"

namespace zizovu {
namespace {

Vec2 pointAt(Size size, Vec2 shares)
{
    return {size.width * shares.x, size.height * shares.y};
}

void shiftChildren(Node& node, Vec2 offset)
{
    for (const auto& child : node.children())
        child->setPosition(child->position() + offset);
}

} // namespace

// In a parent 200 wide, a share of 0.5 puts a node 40 wide with anchor 0 at 100 + 0 - 20 = 80, so
// it spans 80 to 120. A node without a parent stays put.
void nodeSetToCentre(Node& node, Vec2 shares)
{
    if (const auto* parent = node.parent())
        node.setPosition(pointAt(parent->size(), shares) + pointAt(node.size(), node.anchor()) - node.size().centre());
}

void ccsSetAnchorPoint(Node& node, Vec2 anchor)
{
    // Uses the old anchor, so it must come before `setAnchor`. A width of 100 going from anchor 0
    // to 0.5 moves the position by 50.
    node.setPosition(node.position() + pointAt(node.size(), anchor - node.anchor()));
    node.setAnchor(anchor);
}

// Leaves the node's position alone and moves the children instead, by the full anchor rather than
// by its change.
void adjustChilded(Node& node, Vec2 anchor)
{
    shiftChildren(node, pointAt(node.size(), anchor));
    node.setAnchor(anchor);
}

bool maxScreenSet(Node& root)
{
    // Also stops a second call from shifting the children again once the root has grown.
    if (root.size() != winSize)
        return false;
    const auto screen = fullScreen(root.engine());
    root.setSize(screen.size);
    // With an origin of -60 and a width of 1200 the anchor is 0.05, and the children move by 60 to
    // match.
    root.setAnchor({-screen.origin.x / screen.size.width, -screen.origin.y / screen.size.height});
    shiftChildren(root, -screen.origin);
    return true;
}

void coverScreen(Node& backdrop)
{
    // The scale is captured once, so each run starts from it; reading it inside would multiply one
    // zoom by the last.
    backdrop.engine().followScreen(backdrop, [&backdrop, own_scale = backdrop.scale()] {
        const auto screen = fullScreen(backdrop.engine());
        const auto at = backdrop.position();
        const auto [scale_x, scale_y] = own_scale;
        const Size box{backdrop.size().width * std::abs(scale_x), backdrop.size().height * std::abs(scale_y)};
        const auto anchor = backdrop.anchor();
        // Starting at 1 means the backdrop is never shrunk. A box 800 wide, anchored at its
        // middle, reaches 400 to each side; if 600 is needed, the zoom is 1.5.
        float zoom = 1;
        // Each side of the anchor must reach as far as the screen's edge on that side.
        const auto reach = [&zoom](float needed, float extent) {
            // A side with no extent cannot be reached by any zoom, so it asks for 1 and avoids a
            // division by zero.
            if (needed > 0)
                zoom = std::max(zoom, extent > 0 ? needed / extent : 1);
        };
        reach(at.x - screen.origin.x, anchor.x * box.width);
        reach(screen.right() - at.x, (1 - anchor.x) * box.width);
        reach(at.y - screen.origin.y, anchor.y * box.height);
        reach(screen.top() - at.y, (1 - anchor.y) * box.height);
        // One zoom for both axes keeps the proportions, and the original signs keep a mirrored
        // backdrop mirrored.
        backdrop.setScale(Vec2{scale_x * zoom, scale_y * zoom});
    });
}

void fillScreen(Node& layer)
{
    layer.engine().followScreen(layer, [&layer] {
        const auto screen = fullScreen(layer.engine());
        // The anchor's point goes to the same share of the screen, so the resized layer covers it
        // exactly at any anchor.
        layer.setPosition(screen.origin + pointAt(screen.size, layer.anchor()));
        layer.setSize(screen.size);
    });
}

Vec2 nodeAbsolutePosition(const Node& node)
{
    // A layer under construction is in no scene yet, and its own space is then already the play area.
    const auto* top = &node;
    while (top->parent())
        top = top->parent();
    return top->toLocal(node.worldPosition());
}

bool nodePointEqual(const Node& node, Vec2 point)
{
    const auto gap = node.position() - point;
    return mantissa(std::abs(gap.x)) < 1 && mantissa(std::abs(gap.y)) < 1;
}

float nodeDistanceOf(const Node& node, Vec2 point)
{
    return distance(node.position(), point);
}

void showNodeChild(const Node& node, int depth)
{
    node.engine().log().cclog("%s├>%s", std::string(depth, ' '), node.name());
    for (const auto& child : node.children())
        showNodeChild(*child, depth + 1);
}

} // namespace zizovu
