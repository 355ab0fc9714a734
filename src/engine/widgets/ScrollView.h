#pragma once

#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollMotion.h"

namespace zizovu {

enum class Axis { vertical, horizontal };

/// A window on a larger `content()`, moved by dragging or by the wheel. A drag cancels the press that it began with.
/// Scrolling is counted from the top, or the left.
class ScrollView : public Panel {
public:
    explicit ScrollView(Engine& engine, Size size = {}, Axis axis = Axis::vertical);

    /// What is added to this node scrolls; what is added to the view itself stands still.
    Node& content() const { return content_; }
    /// Never smaller than the view.
    Size innerSize() const { return content_.size(); }
    void setInnerSize(Size size);
    Axis axis() const { return axis_; }
    /// Whether the content can be pulled beyond its ends, to spring back. On by default.
    void setBounce(bool bounce) { motion_.setBounce(bounce); }

    float scrolledDistance() const { return motion_.position(); }
    float percent() const;

    // These jump when `seconds` is 0.
    void scrollToDistance(float distance, double seconds = 0);
    void scrollToPercent(double percent, double seconds = 0);
    void scrollToStart(double seconds = 0) { scrollToPercent(0, seconds); }
    void scrollToEnd(double seconds = 0) { scrollToPercent(100, seconds); }
    /// Brings a descendant's anchor as near as can be to that share of the view, from its bottom or its left.
    void scrollToNode(const Node& descendant, float share = 0.5, double seconds = 0);

    /// Makes every view around the node jump so that the node's centre is seen.
    static void bringIntoView(const Node& node);

protected:
    float along(Size size) const { return axis_ == Axis::vertical ? size.height : size.width; }
    const ScrollMotion& motion() const { return motion_; }

    /// Brings the content up to date before it is measured, where a subclass puts that off.
    virtual void settle() {}

    /// The content's children that a frame draws, and touches may reach: all of them, unless a subclass can tell
    /// which lie outside the view.
    virtual std::span<const std::unique_ptr<Node>> contentInSight() { return content_.children(); }

    /// A child of the content has arrived, has left or has changed its size.
    virtual void contentChanged() {}
    /// The content has been placed anew: scrolled, or resized.
    virtual void contentMoved() {}

    /// Jumps to show what lies that far from the content's start.
    virtual void reveal(float distance);
    /// The finger has let go, and the content coasts.
    virtual void released() {}
    /// Positive notches lead toward the end.
    virtual void turnWheel(float notches);

    void resized() override;
    void tick() override;

private:
    class Content;

    /// How far from the content's start a point of the world lies.
    float distanceOf(Vec2 world) const;
    float dragDistance(Vec2 from, Vec2 to) const;
    bool intercept(const Touch& touch);
    void react(const Touch& touch);
    bool takeWheel(const Wheel& wheel);
    void placeContent();

    Axis axis_;
    Node& content_;
    Size wanted_inner_size_;
    ScrollMotion motion_;
};

} // namespace zizovu
