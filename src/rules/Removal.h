#pragma once

#include "rules/RunState.h"

namespace zizovu::rules {

/// The one way off the board. A piece is requested, accepted, held while its own effect fires, finished (its removal
/// look), and credited a moment later; only then is its slot free.
class Removal {
public:
    explicit Removal(RunState& run) : run_(run) {}

    /// Hits the piece after the delay. The board may still refuse: the piece absorbs the hit, cannot be destroyed or is
    /// going already.
    void removeCell(Cell& cell, double delay = 0);
    /// Hits them at once, in this order.
    void removeCellArray(std::span<Cell* const> cells);

    /// Sets off the effect that the piece carries, if any.
    void onEffectAction(Cell& cell);

private:
    void accept(Cell& cell);
    void finish(Cell& cell);
    void credit(Cell& cell, Vec2 point);
    void impact(Cell& cell);
    void onImpactAction(Cell& neighbour);
    /// Keeps the piece locked and the turn waiting, then goes on with `next`.
    void hold(Cell& cell, double seconds, void (Removal::*next)(Cell&));

    void fireAndRemove(Cell& cell);
    void fire(Cell& cell);
    /// Returns the delay of the last hit.
    double fireSkill(const Cell& special, EffectType skill);
    void explode(const Cell& bomb);

    RunState& run_;
};

} // namespace zizovu::rules
