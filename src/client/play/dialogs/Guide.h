#pragma once

#include "client/play/dialogs/GuideBubble.h"
#include "rules/LevelRun.h"

namespace zizovu {

/// A level's tutorial, from the moment it is made: step by step it dims the screen but for some windows, explains, and
/// lets through only the touches that the step asks for. It must lie on the play area, above the board and the bars.
class Guide : public Node {
public:
    Guide(Engine& engine, rules::LevelRun& run);

    /// From 1 while a step is shown, -1 between steps, 0 after the last.
    int guide_step() const;

private:
    struct Opening {
        Rect rect;
        bool is_slot;
        bool lock;
    };

    void showNextStep();
    void showStep();
    std::vector<Opening> openingsOf(const rules::GuideStep& step) const;
    void addMask();
    void addHand(Vec2 target);
    bool onTouchBegan(Touch& touch);
    void onTouchEnded(const Touch& touch);
    void guide_next();
    const rules::GuideStep& step() const { return run_.level_sets().guide_list[index_ - 1]; }

    rules::LevelRun& run_;
    GuideBubble& bubble_;
    Weak<Node> overlay_; ///< The mask and the hand of the step that is shown.
    std::vector<Opening> openings_;
    std::optional<Rect> touched_rect_; ///< The rectangle in which the present touch began.
    int index_ = 0;
    double shown_at_ = 0;
};

} // namespace zizovu
