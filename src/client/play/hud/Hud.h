#pragma once

#include "client/play/hud/BudgetDial.h"
#include "client/play/hud/GoalPlate.h"
#include "client/play/hud/PetCorner.h"
#include "client/play/hud/PropBar.h"
#include "client/play/hud/ScorePlate.h"
#include "client/play/hud/StarBar.h"

namespace zizovu {

/// All that stands around the board. Each part reads the run for itself.
class Hud {
public:
    Hud(Game& game, Layout& main_ui, rules::LevelRun& run, const Pet& active_pet);

    void onUpdate();

    GoalPlate goal;
    BudgetDial budget;
    ScorePlate score;
    StarBar stars;
    PetCorner pet;
    PropBar props;

private:
    const rules::LevelRun& run_;
};

} // namespace zizovu
