#pragma once

#include "autoplay/Sketch.h"
#include "rules/GameMode.h"

namespace zizovu::bot {

/// Says how good a board looks for a mode's goal. One unit is about what popping one useless gem is worth.
class Judge {
public:
    explicit Judge(GameMode mode) : mode_(mode) {}

    double value(const Sketch& sketch);

private:
    /// What stands between the birds and the exits.
    double birdCost(const Sketch& sketch);
    /// What the pieces and fences are worth as they stand, and what their groups promise.
    double standing(const Sketch& sketch) const;
    double prospects(const Sketch& sketch) const;

    GameMode mode_;
    std::vector<double> way_out_; ///< For each place, the cost of the cheapest way from it to an exit.
};

} // namespace zizovu::bot
