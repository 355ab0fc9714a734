#pragma once

#include "core/Steps.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/ProgressBar.h"

namespace zizovu {

namespace rules {
class LevelRun;
}

/// The score's way to the three stars.
class StarBar {
public:
    StarBar(Layout& main_ui, const rules::LevelRun& run);

    void onUpdateScore();

private:
    static constexpr int star_count = 3;

    /// Stars count from 1. A level may name fewer than three.
    int threshold(int star) const;
    Node& mark(int star) const;
    bool hasReached(int star) const;
    void light(int star);
    void wobbleUnearnedStar();

    Layout& main_ui_;
    const rules::LevelRun& run_;
    ProgressBar& scoreProgress_;
    double max_score_;
    int rate_ = 0;
    int lit_ = 0;
    Throttle scene_anim_time_;
};

} // namespace zizovu
