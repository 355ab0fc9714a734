#pragma once

#include "rules/LevelEnd.h"

namespace zizovu::rules {

struct Group;

/// The seconds that a frame counts for on the level's clock and in the pieces' motion.
constexpr double frame_time = 0.016;

/// Sequences all that a tap sets off. It never blocks: each frame it takes at most one of the requested steps, in the
/// order special, move count, gravity pass, round end.
class TurnMachine {
public:
    TurnMachine(RunState& run, Removal& removal, Reshuffle& reshuffle, Contest& contest, BonusPhase& bonus,
                LevelEnd& end, int pet_level)
        : run_(run), removal_(removal), reshuffle_(reshuffle), contest_(contest), bonus_(bonus), end_(end),
          pet_level_(pet_level)
    {
    }

    /// The tap. False when it pops nothing, which costs no move.
    bool actionCell(Cell& tapped);
    void onUpdataAction();

private:
    void onCellAction(Cell& tapped, const Group& group);
    int takeSpecialLevel();

    void createSpecial(Turn::Creation creation);
    void countMove();
    void updataStep(Cell& cell);
    void gravityPass();
    void endRound();

    RunState& run_;
    Removal& removal_;
    Reshuffle& reshuffle_;
    Contest& contest_;
    BonusPhase& bonus_;
    LevelEnd& end_;
    int pet_level_;
};

} // namespace zizovu::rules
