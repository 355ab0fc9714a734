/*
 * Carries a tap through to a settled board. The tap scores and removes its group and leaves
 * requests in the shared turn state; the frame update then works these off one at a time as
 * motion, removals and animations allow. Gravity passes repeat until no piece has to move, which
 * requests the round end, where the level either finishes or is checked for a move.
 */
#include "rules/TurnMachine.h"

#include "rules/Group.h"
#include "rules/Settling.h"

#include <algorithm>
#include <utility>

namespace zizovu::rules {
namespace {

constexpr double special_flight_speed = 800;

/// The group sizes at which the five banners of praise begin.
constexpr std::array praise_sizes{10, 12, 14, 16, 18};

// Counts the thresholds that the size has reached: 9 gives 0, 10 gives 1, 13 gives 2, and 18 or
// more gives 5.
int praiseFor(int group_size)
{
    return static_cast<int>(std::ranges::upper_bound(praise_sizes, group_size) - praise_sizes.begin());
}

} // namespace

bool TurnMachine::actionCell(Cell& tapped)
{
    const auto group = action_check(run_.board, tapped);
    if (group)
        onCellAction(tapped, *group);
    else
        run_.listener.cellShaken(tapped);
    if (run_.inContest())
        contest_.checkBirds();
    return group.has_value();
}

void TurnMachine::onCellAction(Cell& tapped, const Group& group)
{
    const auto popped = static_cast<int>(group.removable.size());
    run_.listener.groupPopped(tapped, praiseFor(popped));
    for (const auto* cell : group.blocked)
        run_.listener.cellShaken(*cell);

    for (auto* cell : group.removable) {
        // Blocked pieces do not count towards the size. With a base of 20, a group of 6 makes each
        // piece worth 120, so the group brings 720 before any bonus.
        cell->score = popped * run_.scoreboard.baseScore();
        cell->impact_action = true;
        cell->click_action = true;
        cell->remove_level = 0;
    }
    // A tapped limit gem that its group is too small for stays, and so neither earns the special nor spends the power.
    if (popped >= group_size_for_special && std::ranges::find(group.removable, &tapped) != group.removable.end())
        tapped.create_code = get_cell_code(tapped.color, CellType::special, takeSpecialLevel());

    // The hits land at once, so the scores, flags and `create_code` must be set before this call.
    removal_.removeCellArray(group.removable);
    run_.turn.step_action = true;
    reshuffle_.boardChanged();
}

// Spends the bar as a side effect, so call it only when a special is really being made. With a
// full bar, a pet of level 1 yields level 2.
int TurnMachine::takeSpecialLevel()
{
    if (run_.scoreboard.getPower() < full_power)
        return effect_type_l1;
    run_.scoreboard.cleanPower();
    return pet_level_ + 1;
}

void TurnMachine::onUpdataAction()
{
    auto& turn = run_.turn;
    turn.need_updata_cell |= run_.motion.update(frame_time);
    if (bonus_.update())
        return;

    // The special goes ahead of the gravity pass, which could drop a piece into its slot. Each
    // request is cleared only once its condition holds; until then it stays for a later frame.
    if (run_.isIdle() && turn.create_action)
        createSpecial(*std::exchange(turn.create_action, std::nullopt));
    else if (run_.isFree() && std::exchange(turn.step_action, false))
        countMove();
    else if (turn.need_updata_cell)
        gravityPass();
    else if (run_.isIdle() && std::exchange(turn.round_action, false))
        endRound();
}

void TurnMachine::createSpecial(Turn::Creation creation)
{
    auto& board = run_.board;
    // A tapped piece that outlived its group leaves its special late, when something may have fallen into the slot.
    if (!board.check_is_empty(creation.position))
        return;
    const auto& special = *board.create_cell(creation.position, creation.code);
    // A flight of 400 units takes 0.5 s, so the turn is held for 0.6 s with the growth. The piece
    // takes up its slot from the start.
    const double flight =
        distance(special_flight_start, board.get_point_absolute(creation.position)) / special_flight_speed;
    run_.listener.specialSummoned(special, flight);
    run_.turn.waitTime(flight + duration::special_growth);
}

void TurnMachine::countMove()
{
    if (!run_.game_running)
        return;
    ++run_.budget.action_step;
    for (auto& cell : run_.board.cells())
        updataStep(cell);
}

void TurnMachine::updataStep(Cell& cell)
{
    // Zero means no countdown, so a piece that has reached it and set off its effect is not set
    // off again by later moves.
    if (cell.step <= 0)
        return;
    --cell.step;
    run_.listener.cellCountChanged(cell);
    if (cell.step == 0)
        removal_.onEffectAction(cell);
}

void TurnMachine::gravityPass()
{
    auto& turn = run_.turn;
    if (run_.motion.active() || turn.wait.held())
        return;
    // Cleared before the steps run, so that a request raised during them is kept for another pass.
    turn.need_updata_cell = false;

    auto& board = run_.board;
    // The results are stored first because calls joined by `||` would stop at the first success.
    // Spawning comes last, so a birth slot that a falling piece has just left is refilled in the
    // same pass.
    const bool collected = cleanup(board, [this](Cell& cell) { removal_.removeCell(cell); });
    const bool fell = tidy_once(board);
    const bool spawned = increase(board, [this] { return run_.inContest() ? contest_.actvity_increase_code() : C_R; });
    if (collected || fell || spawned)
        reshuffle_.boardChanged();

    // With nothing left to move the board has settled. The round end still waits until removals
    // and animations are over.
    if (!run_.motion.start())
        turn.round_action = true;
}

void TurnMachine::endRound()
{
    // Only timers hold on to pieces that have left the board.
    if (run_.turn.timers.empty())
        run_.board.collectReleased();
    // A board without a move matters only while the level goes on, so the check is skipped when
    // `onRoundAction` returns true.
    if (!end_.onRoundAction())
        reshuffle_.checkStuck();
}

} // namespace zizovu::rules
