#include "engine/widgets/ListView.h"

namespace zizovu {
namespace {

/// Rows built beyond each end of those in sight, so that the parts of a row that reach beyond its box show, and a row
/// is filled before it comes into sight.
constexpr std::size_t rows_beside_sight = 2;
constexpr std::size_t none = -1;

} // namespace

void ListView::clear()
{
    source_.reset();
    content().removeAllChildren();
    arrange();
    scrollToStart();
}

void ListView::showRows(std::size_t count, MakeRow make, FillRow fill)
{
    clear();
    if (count == 0)
        return;
    source_ = Source{.count = count, .make = std::move(make), .fill = std::move(fill)};
    // The first row tells the length of all, and is the first to be filled.
    source_->length = along(content().add(source_->make()).size());
    arrange();
}

std::size_t ListView::rowCount() const
{
    return source_ ? source_->count : rows().size();
}

Node* ListView::rowAt(std::size_t index) const
{
    if (!source_)
        return index < rows().size() ? rows()[index].get() : nullptr;
    if (source_->built.empty())
        return nullptr;
    const auto slot = index % source_->built.size();
    return source_->shown[slot] == index ? source_->built[slot].get() : nullptr;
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
    const float length = neededLength();
    // Rows from a source are placed as the content is.
    setInnerSize(axis() == Axis::vertical ? Size{0, length} : Size{length, 0});
    if (source_)
        return;
    float start = padding_;
    for (const auto& row : rows()) {
        place(*row, start);
        start += along(row->size()) + gap_;
    }
}

void ListView::place(Node& row, float start) const
{
    const auto inner = innerSize();
    const float middle = start + along(row.size()) / 2;
    const auto centre =
        axis() == Axis::vertical ? Vec2{inner.width / 2, inner.height - middle} : Vec2{middle, inner.height / 2};
    const Vec2 anchor{row.anchor().x * row.size().width, row.anchor().y * row.size().height};
    row.setPosition(centre + anchor - row.size().centre());
}

void ListView::contentChanged()
{
    // The rows of a source all have the length of the first, and their coming and going is this view's own doing.
    if (!source_)
        arrangeLater();
}

std::size_t ListView::windowLength() const
{
    const float pitch = std::max(source_->length + gap_, 1.F);
    const auto in_sight = static_cast<std::size_t>(std::ceil(along(size()) / pitch)) + 1;
    return std::min(source_->count, in_sight + 2 * rows_beside_sight);
}

void ListView::fillWindow()
{
    if (!source_ || filling_)
        return;
    filling_ = true;
    auto& source = *source_;
    const auto length = windowLength();
    // When the window's length changes, every row is filled again, and those built so far wait here to be.
    std::vector<Node*> loose;
    if (source.built.size() != length) {
        for (const auto& row : rows())
            loose.push_back(row.get());
        source.built.assign(length, {});
        source.shown.assign(length, none);
    }

    // The window keeps its length at both ends of the list, so that no row is built or freed while it scrolls.
    const float pitch = std::max(source.length + gap_, 1.F);
    const float before = std::max((scrolledDistance() - padding_) / pitch, 0.F);
    const auto first_in_sight = static_cast<std::size_t>(std::min(before, static_cast<float>(source.count)));
    const auto first = std::min(first_in_sight - std::min(first_in_sight, rows_beside_sight), source.count - length);
    for (auto index = first; index < first + length; ++index) {
        const auto slot = index % length;
        auto* row = source.built[slot].get();
        if (!row || source.shown[slot] != index) {
            if (!row && !loose.empty()) {
                row = loose.back();
                loose.pop_back();
            }
            if (!row)
                row = &content().add(source.make());
            source.built[slot] = row;
            source.shown[slot] = index;
            row->setZ(static_cast<int>(std::min<std::size_t>(index, std::numeric_limits<int>::max())));
            source.fill(*row, index);
        }
        place(*row, padding_ + static_cast<float>(index) * pitch);
    }
    for (auto* row : loose)
        row->removeFromParent();
    filling_ = false;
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
    if (source_)
        return length + static_cast<float>(source_->count) * (source_->length + gap_);
    for (const auto& row : rows())
        length += along(row->size()) + gap_;
    return length;
}

} // namespace zizovu
