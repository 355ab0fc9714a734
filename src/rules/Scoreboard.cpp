/*
 * Turns removed pieces into score and pet power at rates fixed when the run is set up, and
 * measures a score against the star thresholds.
 */
#include "rules/Scoreboard.h"

#include "rules/RunListener.h"
#include "rules/RunSetup.h"

#include <algorithm>
#include <cmath>

namespace zizovu::rules {
namespace {

constexpr int level_base_score = 20;
constexpr int contest_base_score = 5;

} // namespace

// Thresholds must ascend. With 100 and 300, a score of 150 gives one star and a fraction of 1 -
// 150 / 200 = 0.25; an equal score reaches the threshold, and past the last one the fraction stays
// 0.
Stars check_star(std::span<const int> star_score, double score)
{
    Stars stars;
    int previous = 0;
    for (const int threshold : star_score) {
        if (threshold > score) {
            stars.fraction = 1 - (threshold - score) / (threshold - previous);
            break;
        }
        ++stars.count;
        previous = threshold;
    }
    return stars;
}

Scoreboard::Scoreboard(GameMode mode, const RunSetup& setup, RunListener& listener)
    : listener_(listener), base_score_(mode == game_mode_activityA ? contest_base_score : level_base_score),
      score_rate_(1 + setup.boosters.score), power_rate_(1 + setup.pet.power), pet_score_rate_(setup.pet.score)
{
}

void Scoreboard::credit(const Cell& cell, Vec2 board_point)
{
    if (cell.score > 0)
        listener_.scoreAdded(addScore(cell.score), board_point);
    // The share is rounded down before the score rate applies: 50 points at a share of 0.15 give
    // 7, which a rate of 1.5 turns into 10.5.
    if (const double pet_bonus = std::floor(pet_score_rate_ * cell.score); pet_bonus > 0)
        listener_.petScoreAdded(addScore(pet_bonus));
    addPower(cell.power);
}

void Scoreboard::addPower(int power)
{
    // Power beyond the full bar is lost: 98 and 4 more at a rate of 1 make 100.
    power_ = std::min(power_ + power * power_rate_, full_power);
}

double Scoreboard::addScore(double points)
{
    score_ += points * score_rate_;
    return points * score_rate_;
}

} // namespace zizovu::rules
