#pragma once

#include "engine/Sprite.h"

namespace zizovu {

/// Shows a share of its picture. A nine-slice grows with both its ends whole; any other picture is uncovered.
class ProgressBar : public Sprite {
public:
    /// Where it grows toward.
    enum class Direction { right, left, up, down };

    using Sprite::Sprite;

    float percent() const { return percent_; }
    /// Kept within 0 to 100.
    void setPercent(double percent);
    void setDirection(Direction direction) { direction_ = direction; }

protected:
    void draw(Canvas& canvas, const Paint& paint) override;

private:
    Rect filledPart(Size whole) const;

    float percent_ = 100;
    Direction direction_ = Direction::right;
};

} // namespace zizovu
