/*
 * Turns touches and wheel notches into a distance from the content's start. Touches feed the
 * motion, tick() steps it, and placeContent() turns its position into node coordinates, then calls
 * contentMoved(). Scroll calls settle() first, because the motion clamps a target to a range that
 * must match the content.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/widgets/Widget.h"

namespace zizovu {
namespace {

constexpr float drag_threshold = 10; ///< A finger that strays no further is still pressing.
constexpr float flying_speed = 120;  ///< A touch on content this fast only stops it.
constexpr float notch_distance = 70;
constexpr double notch_seconds = 0.22;

} // namespace

/// Shows only what its view finds in sight.
class ScrollView::Content : public Node {
public:
    explicit Content(ScrollView& view) : Node(view.engine()), view_(view) {}

protected:
    std::span<const std::unique_ptr<Node>> childrenInSight() override { return view_.contentInSight(); }
    void childChanged() override { view_.contentChanged(); }

private:
    ScrollView& view_;
};

ScrollView::ScrollView(Engine& engine, Size size, Axis axis)
    : Panel(engine, size), axis_(axis), content_(add(std::make_unique<Content>(*this)))
{
    setClipping(true);
    // During construction contentMoved() is this class's empty one, so no subclass is called
    // before it is built.
    setInnerSize({});
    setTicking(true);
    Widget::of(*this).setControl({.react = [this](const Touch& touch) { react(touch); },
                                  .intercept = [this](const Touch& touch) { return intercept(touch); }});
    onWheel([this](const Wheel& wheel) { return takeWheel(wheel); });
}

void ScrollView::setInnerSize(Size inner)
{
    // Keeps the wish rather than the grown size, so content can shrink again with the view: a wish
    // of 300 gives 500 in a view of 500, then 400 in one of 400.
    wanted_inner_size_ = inner;
    content_.setSize({std::max(inner.width, size().width), std::max(inner.height, size().height)});
    motion_.setRange(along(innerSize()) - along(size()));
    placeContent();
}

float ScrollView::percent() const
{
    return motion_.range() > 0 ? motion_.position() / motion_.range() * 100 : 0;
}

void ScrollView::scrollToDistance(float distance, double seconds)
{
    settle();
    motion_.glideTo(distance, seconds);
    placeContent();
}

void ScrollView::scrollToPercent(double percent, double seconds)
{
    settle();
    scrollToDistance(static_cast<float>(motion_.range() * percent / 100), seconds);
}

void ScrollView::scrollToNode(const Node& descendant, float share, double seconds)
{
    settle();
    // The share counts from the bottom but distance from the top: 0.25 of a view 400 high lies 300
    // down.
    const float from_start = axis_ == Axis::vertical ? 1 - share : share;
    scrollToDistance(distanceOf(descendant.worldPosition()) - along(size()) * from_start, seconds);
}

void ScrollView::bringIntoView(const Node& node)
{
    // Works from the innermost view outward and measures the node anew for each, since an inner
    // jump has moved it.
    for (auto* ancestor = node.parent(); ancestor; ancestor = ancestor->parent())
        if (auto* view = dynamic_cast<ScrollView*>(ancestor); view && node.isWithin(view->content())) {
            view->settle();
            view->reveal(view->distanceOf(node.toWorld(node.size().centre())));
        }
}

void ScrollView::reveal(float distance)
{
    scrollToDistance(distance - along(size()) / 2);
}

void ScrollView::turnWheel(float notches)
{
    // Adds to the destination, not the position, so quick notches add up: two from 0 lead to 140
    // if the range allows.
    scrollToDistance(motion_.destination() + notches * notch_distance, notch_seconds);
}

void ScrollView::resized()
{
    setInnerSize(wanted_inner_size_);
}

void ScrollView::tick()
{
    motion_.step();
    placeContent();
}

float ScrollView::distanceOf(Vec2 world) const
{
    const auto point = content_.toLocal(world);
    return axis_ == Axis::vertical ? innerSize().height - point.y : point.x;
}

float ScrollView::dragDistance(Vec2 from, Vec2 to) const
{
    // The content follows the finger: moving up by 20 in an unscaled vertical view adds 20.
    return distanceOf(from) - distanceOf(to);
}

bool ScrollView::intercept(const Touch& touch)
{
    // Only the way along the axis counts, so a drag straight across is never claimed here.
    if (touch.phase == TouchPhase::moved)
        return std::abs(dragDistance(touch.start, touch.at)) > drag_threshold;
    if (touch.phase != TouchPhase::began || std::abs(motion_.velocity()) < flying_speed)
        return false;
    motion_.grab();
    return true;
}

void ScrollView::react(const Touch& touch)
{
    if (touch.phase == TouchPhase::began) {
        motion_.grab();
    } else if (touch.phase == TouchPhase::moved) {
        motion_.drag(dragDistance(touch.previous, touch.at));
        placeContent();
    } else {
        // Coasting starts before the hook runs, so a subclass can read the fling's velocity there
        // and replace the coast with a glide.
        motion_.release();
        released();
    }
}

bool ScrollView::takeWheel(const Wheel& wheel)
{
    const auto& widget = Widget::of(*this);
    if (!contains(wheel.at) || !widget.isEnabled() || !widget.isTouchEnabled())
        return false;
    // A wheel turned while a finger holds the content is still taken, but moves nothing.
    if (!motion_.isHeld())
        turnWheel((axis_ == Axis::horizontal ? wheel.notches.x : 0) - wheel.notches.y);
    return true;
}

void ScrollView::placeContent()
{
    const float distance = motion_.position();
    // For a view of 400 on content of 1000 this is -600; scrolled to its end, 600, the content
    // stands at 0.
    const float top_aligned = size().height - innerSize().height;
    content_.setPosition(axis_ == Axis::vertical ? Vec2{0, top_aligned + distance} : Vec2{-distance, top_aligned});
    contentMoved();
}

} // namespace zizovu
