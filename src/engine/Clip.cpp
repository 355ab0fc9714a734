/*
 * Draws a node's subtree through the canvas's scissor box or its stencil, by wrapping the base
 * class's drawing in a callback.
 */
#include "engine/Clip.h"

#include "engine/Canvas.h"

namespace zizovu {

void ClipRect::drawSubtree(Canvas& canvas, const Paint& own, const Paint& for_children)
{
    const auto content = [&] { Node::drawSubtree(canvas, own, for_children); };
    if (clipping_)
        canvas.clip({{}, size()}, own.transform, content);
    else
        content();
}

ClipStencil::ClipStencil(Engine& engine, std::unique_ptr<Node> stencil, bool inverted)
    : Node(engine), stencil_(std::move(stencil)), inverted_(inverted)
{
}

bool ClipStencil::clipsAway(Vec2 world) const
{
    // A point in the stencil's box is clipped away when inverted, one outside it when not.
    return stencil_->contains(toLocal(world)) == inverted_;
}

void ClipStencil::drawSubtree(Canvas& canvas, const Paint& own, const Paint& for_children)
{
    // The stencil gets the transform alone, so this node's opacity and tint do not affect it.
    canvas.mask([&] { stencil_->render(canvas, {own.transform}); }, inverted_,
                [&] { Node::drawSubtree(canvas, own, for_children); });
}

} // namespace zizovu
