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
    const float length = neededLength();
    setInnerSize(vertical ? Size{0, length} : Size{length, 0});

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

std::span<const std::unique_ptr<Node>> ListView::contentInSight()
{
    settle();
    const std::span<const std::unique_ptr<Node>> all = rows();
    if (!isClipping())
        return all;
    // The rows stand in order along the axis. A row's parts may reach a little beyond its box, so the row on either
    // side of those in sight is drawn as well.
    const auto seen = extentOf(content().transformToParent().inverse().bounds({{}, size()}));
    const auto before_sight = [&](const auto& row) { return extentOf(row->boundsInParent()).end <= seen.start; };
    const auto in_or_before = [&](const auto& row) { return extentOf(row->boundsInParent()).start < seen.end; };
    auto first = std::ranges::partition_point(all, before_sight);
    auto last = std::partition_point(first, all.end(), in_or_before);
    if (first != all.begin())
        --first;
    if (last != all.end())
        ++last;
    return {first, last};
}

ListView::Extent ListView::extentOf(Rect box) const
{
    if (axis() == Axis::horizontal)
        return {box.origin.x, box.right()};
    const float height = innerSize().height;
    return {height - box.top(), height - box.origin.y};
}

float ListView::neededLength() const
{
    float length = 2 * padding_ - gap_;
    for (const auto& row : rows())
        length += along(row->size()) + gap_;
    return length;
}

} // namespace zizovu
