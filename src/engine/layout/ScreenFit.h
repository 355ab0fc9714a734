#pragma once

#include "engine/Node.h"

namespace zizovu {

struct NodeData;

/// Sizes and places a layout's nodes, and does so again for those that depend on the screen when its shape changes.
class ScreenFit {
public:
    /// Fits a node that has its parent. The data must outlive this object.
    void add(Node& node, const NodeData& data, bool parent_follows_screen);
    /// Whether the node's size changes with the screen's, so that its children must follow.
    static bool resizesWithScreen(const NodeData& data, bool parent_follows_screen);

    void refresh(Size screen);

private:
    struct Fitted {
        Weak<Node> node;
        const NodeData* data;
        Vec2 position; ///< As last worked out. Only the change is applied, so whatever else moved the node holds.
    };

    static void fit(Fitted& fitted, Size screen);

    std::vector<Fitted> followers_; ///< Parents first.
    Size screen_;
};

} // namespace zizovu
