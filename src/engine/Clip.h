#pragma once

#include "engine/Node.h"

namespace zizovu {

/// Shows its subtree, and lets touches begin in it, only inside its own rectangle (kept upright on the screen).
class ClipRect : public Node {
public:
    explicit ClipRect(Engine& engine, Size size = {}) : Node(engine, size) {}

    bool isClipping() const { return clipping_; }
    void setClipping(bool clipping) { clipping_ = clipping; }
    bool clipsAway(Vec2 world) const override { return clipping_ && !contains(world); }

protected:
    void drawSubtree(Canvas& canvas, const Paint& own, const Paint& for_children) override;

private:
    bool clipping_ = true;
};

/// Shows its subtree only where the stencil is not fully transparent, or, inverted, only where it is.
class ClipStencil : public Node {
public:
    /// The stencil is placed like a child, but is never seen and runs no actions.
    ClipStencil(Engine& engine, std::unique_ptr<Node> stencil, bool inverted = false);

    Node& stencil() const { return *stencil_; }
    /// Goes by the stencil's box.
    bool clipsAway(Vec2 world) const override;

protected:
    void drawSubtree(Canvas& canvas, const Paint& own, const Paint& for_children) override;

private:
    std::unique_ptr<Node> stencil_;
    bool inverted_;
};

} // namespace zizovu
