/*
 * Starts unclipped with a background opacity of 0, so a panel paints nothing of its own until
 * setBackground() gives it a higher one.
 */
#include "engine/widgets/Panel.h"

#include "engine/Canvas.h"

namespace zizovu {

Panel::Panel(Engine& engine, Size size) : ClipRect(engine, size)
{
    setClipping(false);
}

void Panel::setBackground(Color color, float opacity)
{
    background_ = color;
    background_opacity_ = opacity;
}

void Panel::draw(Canvas& canvas, const Paint& paint)
{
    if (background_opacity_ > 0)
        canvas.fill({{}, size()}, paint.tinted(background_, background_opacity_));
}

} // namespace zizovu
