#pragma once

#include "engine/Node.h"

namespace zizovu {

/// Controls along one edge of the map, which give way to dialogs together.
class MapBar {
public:
    /// `way_out` leads off the screen.
    MapBar(std::vector<Node*> items, Vec2 way_out) : items_(std::move(items)), way_out_(way_out) {}

    /// Does nothing when the bar is there, or on its way there, already.
    void slide(bool away, double seconds);

private:
    std::vector<Node*> items_;
    Vec2 way_out_;
    bool away_ = false;
};

/// Switches the red dot on the top right corner of one of the map's buttons.
void setBadge(Node& button, bool on, bool wobble = true);

} // namespace zizovu
