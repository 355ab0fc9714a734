#pragma once

#include "core/Steps.h"
#include "engine/Node.h"
#include "rules/Cell.h"

namespace zizovu {

/// The picture of one piece, about the piece's centre. It shows what it is told and keeps no `Cell`.
class CellView : public Node {
public:
    /// The view of the piece's kind.
    static std::unique_ptr<CellView> make(Engine& engine, const rules::Cell& cell);

    /// Goes where the piece is, and lives its idle life.
    void onUpdate(const rules::Cell& cell);
    /// Shows the piece's present colour and count.
    virtual void redraw(const rules::Cell& /*cell*/) {}

    void doShake();
    void shrink(double after);
    void grow(double after, double seconds);
    /// The white flash of a gem.
    virtual void doLight() {}
    virtual void doLigthAnim() {}
    /// The piece's own part in its removal; `BoardEffects` plays the burst.
    virtual void removeAction() { setVisible(false); }

protected:
    /// Between two idle animations, in seconds.
    struct IdleWait {
        double shortest = 2;
        double longest = 5;
    };

    CellView(Engine& engine, const rules::Cell& cell, IdleWait idle_wait);

    virtual void onIdle() {}
    /// Holds the pictures, so that a shake or a landing leaves the view's own place and scale alone.
    Node& body() const { return body_; }
    /// Frames 1, 2, 3, 2, 1.
    Action blink(std::string_view frames) const;

    /// Where the pictures that stand on their feet do so.
    static constexpr Vec2 foot{0, -24};
    static constexpr double frame_time = 0.1;

private:
    void land();
    void fadeInFromAbove();
    double drawIdleWait() const;

    Node& pivot_;
    Node& body_;
    IdleWait idle_range_;
    double idle_wait_;
    Throttle idle_;
    ActionHandle landing_;
    /// The height of the birth slot that the piece is still falling into.
    std::optional<float> entering_;
    bool falling_ = false;
};

} // namespace zizovu
