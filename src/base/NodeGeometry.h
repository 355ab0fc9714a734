#pragma once

#include "engine/Node.h"

namespace zizovu {

/// Puts the node's centre at these shares of its parent's size.
void nodeSetToCentre(Node& node, Vec2 shares = {0.5, 0.5});
/// Moves the anchor and leaves the node where it is.
void ccsSetAnchorPoint(Node& node, Vec2 anchor);
/// Shifts the children by these shares of the node's size and anchors it there.
void adjustChilded(Node& node, Vec2 anchor);
/// Stretches a root of the play area's size over the full screen while its content keeps its place. False for any
/// other.
bool maxScreenSet(Node& root);
/// Scales a backdrop whose parent lies on the play area about its anchor, keeping its shape, until it covers the full
/// screen, so that a wide or a tall window shows no bare edge. A backdrop that covers it already stays as it is. It
/// does so again whenever the window's shape changes.
void coverScreen(Node& backdrop);
/// Sizes and places a node whose parent lies on the play area over the full screen, now and whenever it changes.
void fillScreen(Node& layer);

/// Where the node's anchor lies in the play area.
Vec2 nodeAbsolutePosition(const Node& node);
/// Whether the node stands less than a point from there, along both axes.
bool nodePointEqual(const Node& node, Vec2 point);
float nodeDistanceOf(const Node& node, Vec2 point);

/// Writes the tree to the log, a line for each node.
void showNodeChild(const Node& node, int depth = 0);

} // namespace zizovu
