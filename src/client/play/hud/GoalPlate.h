#pragma once

#include "engine/Label.h"

namespace zizovu {

namespace rules {
class LevelRun;
}

/// What the level asks for: a score, or so many birds or fences with the count so far.
class GoalPlate {
public:
    GoalPlate(Node& targetLayer, const rules::LevelRun& run);

    void onUpdateUI();

    /// Where birds fly to, in the play area.
    Vec2 target() const;
    void welcomeBird();

private:
    void centreCount();

    const rules::LevelRun& run_;
    Node& targetSprite_;
    Label& targetLabel_;
    Label& targetLabelB_;
    float resting_scale_ = targetSprite_.scale().x;
    std::optional<std::pair<int, int>> shown_;
};

} // namespace zizovu
