#pragma once

#include "engine/layout/Layout.h"

namespace zizovu {

struct NodeData;

/// Fills one layout with the nodes of its data, which must outlive it.
class LayoutBuilder {
public:
    explicit LayoutBuilder(Layout& layout) : layout_(layout) {}

    /// For a layout that has no parent: gives it its own size and appearance as well.
    void buildRoot(const NodeData& data);

private:
    void buildContents(const NodeData& data, bool follows_screen);
    void buildNode(Node& parent, const NodeData& data, bool parent_follows_screen);
    void buildChildren(Node& node, const NodeData& data, bool follows_screen);
    void addBackdrop(Node& node, const NodeData& data, bool follows_screen);
    void dress(Node& node, const NodeData& data);

    Layout& layout_;
    Layout* outermost_ = &layout_; ///< Fits the nodes of the included layouts too, since they may depend on its own.
};

} // namespace zizovu
