/*
 * Fills the node's whole rectangle, starting at its own origin, with the paint handed in at
 * drawing.
 */
#include "engine/ColorLayer.h"

#include "engine/Canvas.h"

namespace zizovu {

ColorLayer::ColorLayer(Engine& engine, Size size, Color color, float opacity) : Node(engine, size)
{
    setColor(color);
    setOpacity(opacity);
}

void ColorLayer::draw(Canvas& canvas, const Paint& paint)
{
    canvas.fill({{}, size()}, paint);
}

} // namespace zizovu
