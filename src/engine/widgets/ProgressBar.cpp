/*
 * Draws the picture's filled share: a sliced picture is fitted into the filled box, any other is
 * cut by the same share as the bar.
 */
#include "engine/widgets/ProgressBar.h"

#include "engine/Canvas.h"

namespace zizovu {

void ProgressBar::setPercent(double percent)
{
    // NaN fails the comparison and becomes 0.
    percent_ = percent > 0 ? static_cast<float>(std::min(percent, 100.0)) : 0;
}

void ProgressBar::draw(Canvas& canvas, const Paint& paint)
{
    if (percent_ == 0 || !picture())
        return;
    if (picture().slice)
        canvas.draw(picture(), filledPart(size()), paint);
    else
        canvas.draw(picture().part(filledPart(picture().size)), filledPart(size()), paint);
}

Rect ProgressBar::filledPart(Size whole) const
{
    Rect part{{}, whole};
    const bool is_level = direction_ == Direction::right || direction_ == Direction::left;
    (is_level ? part.size.width : part.size.height) *= percent_ / 100;
    // At 25 percent to the left, a 200 by 40 bar fills 50 from origin (150, 0).
    if (direction_ == Direction::left || direction_ == Direction::down)
        part.origin = {whole.width - part.size.width, whole.height - part.size.height};
    return part;
}

} // namespace zizovu
