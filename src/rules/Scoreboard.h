#pragma once

#include "core/Geometry.h"
#include "rules/GameMode.h"

#include <span>

namespace zizovu::rules {

class RunListener;
struct Cell;
struct RunSetup;

constexpr double full_power = 100;

struct Stars {
    int count = 0;
    double fraction = 0; ///< Of the way from the last threshold reached to the next.
};

Stars check_star(std::span<const int> star_score, double score);

/// The score and the pet's power.
class Scoreboard {
public:
    Scoreboard(GameMode mode, const RunSetup& setup, RunListener& listener);

    double getScore() const { return score_; }
    double getPower() const { return power_; }
    /// What a piece is worth for each piece of its tapped group, and when a special hits it.
    int baseScore() const { return base_score_; }

    /// Adds a removed piece's score and power. The points float at `board_point`.
    void credit(const Cell& cell, Vec2 board_point);
    void cleanPower() { power_ = 0; }

private:
    /// Returns the points as added.
    double addScore(double points);
    void addPower(int power);

    RunListener& listener_;
    int base_score_;
    double score_rate_;
    double power_rate_;
    double pet_score_rate_;
    double score_ = 0;
    double power_ = 0;
};

} // namespace zizovu::rules
