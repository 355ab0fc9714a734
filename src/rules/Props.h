#pragma once

#include "rules/PropType.h"
#include "rules/Removal.h"
#include "rules/Reshuffle.h"

#include <bitset>

namespace zizovu::rules {

/// Seconds from a prop's start to its action on the board.
double propActionDelay(PropType prop);

/// Choosing a prop, aiming it and what it does. The stock is the player's: it is passed in, and spent by the listener.
class Props {
public:
    Props(RunState& run, Removal& removal, Reshuffle& reshuffle) : run_(run), removal_(removal), reshuffle_(reshuffle)
    {
    }

    std::optional<PropType> select_prop() const { return select_prop_; }
    void setSelectProp(PropType prop, int stock);
    /// Uses the selected prop on the piece. A prop that cannot act on it stays selected.
    void onPropTouch(Cell& target);

private:
    void onPropCancel();
    bool checkAimCell(PropType prop, const Cell* target) const;
    bool onRunAction(PropType prop, Cell* target);
    void doPropAction(PropType prop, Cell* target);
    /// False when there was nothing to do.
    bool act(PropType prop, Cell* target);

    void hit(Cell& cell, int distance = 0);
    void smash(Cell& cell);
    void smashAround(Cell& target);
    void hitColor(int color);
    bool windBombsBack();
    void paintAround(const Cell& target);
    void launchRocket(Cell& target);

    RunState& run_;
    Removal& removal_;
    Reshuffle& reshuffle_;
    std::optional<PropType> select_prop_;
    std::bitset<prop_type_all + 1> free_enable_; ///< Props clicked during a tutorial and not used since.
};

} // namespace zizovu::rules
