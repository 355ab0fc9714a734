#include "engine/widgets/ListView.h"

namespace zizovu {

void ListView::clear()
{
    content().removeAllChildren();
    arrange();
    scrollToStart();
}

void ListView::setSpacing(float gap, float padding)
{
    gap_ = gap;
    padding_ = padding;
    arrange();
}

void ListView::arrange()
{
    arranged_ = true;
    const bool vertical = axis() == Axis::vertical;
    arranged_length_ = neededLength();
    setInnerSize(vertical ? Size{0, arranged_length_} : Size{arranged_length_, 0});

    const auto inner = innerSize();
    float start = padding_;
    for (const auto& row : rows()) {
        const float length = along(row->size());
        const float middle = start + length / 2;
        const auto centre = vertical ? Vec2{inner.width / 2, inner.height - middle} : Vec2{middle, inner.height / 2};
        const Vec2 anchor{row->anchor().x * row->size().width, row->anchor().y * row->size().height};
        row->setPosition(centre + anchor - row->size().centre());
        start += length + gap_;
    }
}

void ListView::tick()
{
    if (!arranged_ || neededLength() != arranged_length_)
        arrange();
    ScrollView::tick();
}

void ListView::settle()
{
    if (!arranged_)
        arrange();
}

void ListView::drawSubtree(Canvas& canvas, const Paint& own, const Paint& for_children)
{
    settle();
    ScrollView::drawSubtree(canvas, own, for_children);
}

void ListView::arrangeLater()
{
    if (std::exchange(arranged_, false))
        engine().atStepEnd(*this, [this] { settle(); });
}

float ListView::neededLength() const
{
    float length = 2 * padding_ - gap_;
    for (const auto& row : rows())
        length += along(row->size()) + gap_;
    return length;
}

} // namespace zizovu
