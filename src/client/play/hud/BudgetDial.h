#pragma once

#include "core/Steps.h"
#include "engine/Label.h"

namespace zizovu {

namespace rules {
class LevelRun;
}

/// The moves or the seconds left.
class BudgetDial {
public:
    BudgetDial(Node& stepLayer, const rules::LevelRun& run);

    void onUpdate();

    /// Whether the level counts moves and few are left.
    bool isShortOfMoves() const;
    /// In the play area.
    Vec2 centre() const;

private:
    bool timed() const;
    void bump();

    const rules::LevelRun& run_;
    Label& stepLabel_;
    std::optional<int> shown_;
    Throttle step_tips_;
};

} // namespace zizovu
