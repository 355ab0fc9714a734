/*
 * Decides by chance what the contest spawns and what it changes between rounds. A spawn tries the
 * obstacle rules first, then a bird, then an award, and falls back to a plain code. The round
 * number drives the obstacles, the birds needed and the medals, so `nextRound` raises it before
 * working out the rest.
 */
#include "rules/Contest.h"

#include <algorithm>

namespace zizovu::rules {
namespace {

struct ObstacleRule {
    int first_round;
    int percent;
    CellType type;
    int least_count;
    int most_count;
};

constexpr ObstacleRule spawn_rules[]{
    {8, 1, CellType::bomb, 3, 8},  {7, 2, CellType::limit, 3, 7}, {5, 1, CellType::stone, 5, 5},
    {3, 2, CellType::stone, 3, 4}, {2, 3, CellType::stone, 1, 2},
};
constexpr ObstacleRule reset_rules[]{
    {8, 1, CellType::fixed_bomb, 3, 8},
    {7, 1, CellType::wall, 5, 5},
    {4, 2, CellType::wall, 3, 4},
    {2, 3, CellType::wall, 1, 2},
};

constexpr int bird_percent = 3;
constexpr int first_award_round = 6;
constexpr int rounds_per_medal = 5;

/// The first rule whose chance comes up decides.
std::optional<CellCode> drawObstacle(std::span<const ObstacleRule> rules, int round, Random& random)
{
    for (const auto& rule : rules) {
        // The round is tested first, so a rule that is not yet open uses up no random draw. In
        // round 1 none is open, and the result is empty.
        if (round >= rule.first_round && random.random_check(rule.percent, 100))
            return get_cell_code(0, rule.type, random.integer(rule.least_count, rule.most_count));
    }
    return std::nullopt;
}

} // namespace

CellCode Contest::actvity_increase_code()
{
    auto& random = run_.random;
    if (const auto obstacle = drawObstacle(spawn_rules, run_level_, random))
        return *obstacle;

    // A requested bird skips both the allowance and the chance. It is still counted, so the
    // allowance can drop below zero, which the test reads as used up.
    if (next_bired_ || (create_bired_count_ > 0 && random.random_check(bird_percent, 100))) {
        next_bired_ = false;
        --create_bired_count_;
        return B_Z;
    }
    if (run_level_ >= first_award_round && awards_.awart_max_count > 0 &&
        random.random_check(awards_.awart_rate_one, awards_.awart_rete_all)) {
        // Awards are limited for the whole run, as `nextRound` does not refill this count.
        --awards_.awart_max_count;
        return get_cell_code(0, CellType::award, 1);
    }
    return C_R;
}

std::optional<CellCode> Contest::actvity_reset_code(Position at)
{
    if (at.row == run_.board.cell_row())
        return std::nullopt;
    return drawObstacle(reset_rules, run_level_, run_.random);
}

void Contest::checkBirds()
{
    // Only adds a request: one that is pending stays until a bird has been dealt, even if
    // obstacles come first.
    next_bired_ |= std::ranges::count(run_.board.cells(), CellType::bird, &Cell::type) == 0;
}

void Contest::nextRound()
{
    ++run_level_;
    create_bired_count_ = bird_count();
    run_.shared_data.cells(CellType::bird) = 0;
    // The division rounds up, using the new round number: finishing round 1 adds (2 + 4) / 5 = 1
    // medal, finishing round 5 adds (6 + 4) / 5 = 2.
    medal_count_ = medal_count_.value_or(0) + (run_level_ + rounds_per_medal - 1) / rounds_per_medal;
    run_.budget.game_step += run_.level.add_step;

    for (auto& cell : run_.board.cells()) {
        if (cell.type != CellType::gem)
            continue;
        if (const auto code = actvity_reset_code(cell.position))
            reshuffle_.resetCell(cell, 0, code);
    }
}

} // namespace zizovu::rules
