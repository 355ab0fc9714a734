/*
 * Takes pieces off the board in timed stages and fires the effects they carry. A piece passes from
 * removeCell through accept and finish to credit, which scores it and gives it up to the board.
 * Each timed stage locks the piece and raises turn.remove, and its end undoes both, so the count
 * shows whether removals are still under way. Fired skills and struck neighbours lead back to
 * removeCell, which is how one removal sets off others.
 */
#include "rules/Removal.h"

#include <algorithm>
#include <utility>

namespace zizovu::rules {
namespace {

constexpr double remove_cell_time = 0.1;

constexpr int effect_score = 2500;
constexpr double fuse_seconds = 0.5;
constexpr double tapped_special_hold = 1;
constexpr double fired_piece_hold = 0.5;
constexpr double shortest_firing = 0.5;
constexpr double firing_aftermath = 0.3;

constexpr CellCode bomb_rubble = get_cell_code(0, CellType::stone, 2);

constexpr double secondsPerSlot(EffectType skill)
{
    // At distance 5 a hit comes after 0.05 seconds for this skill and after 0.25 for the others.
    return skill == effect_type_l1 ? 0.01 : 0.05;
}

/// Whatever asks for a bomb's removal defuses it.
void removeWarn(Cell& cell)
{
    if (cell.isBomb()) {
        // With no effect left, onEffectAction returns at once and the bomb goes without exploding.
        cell.effect.reset();
        cell.score = 0;
    }
}

} // namespace

void Removal::removeCell(Cell& cell, double delay)
{
    removeWarn(cell);
    hold(cell, delay, &Removal::accept);
}

void Removal::removeCellArray(std::span<Cell* const> cells)
{
    for (auto* cell : cells)
        removeCell(*cell);
}

void Removal::hold(Cell& cell, double seconds, void (Removal::*next)(Cell&))
{
    // Without a delay the next stage runs inside this call, with no lock or count taken.
    if (seconds <= 0)
        return (this->*next)(cell);
    cell.lock_up();
    run_.turn.remove.increase();
    run_.turn.timers.after(seconds, [this, &cell, next] {
        // Released before the next stage, because accept tests whether removals are still held and
        // would otherwise count this one.
        cell.lock_down();
        run_.turn.remove.decrease();
        (this->*next)(cell);
    });
}

void Removal::accept(Cell& cell)
{
    if (!run_.board.remove_cell(cell)) {
        // No credit will follow to move the turn on.
        run_.turn.need_updata_cell |= !run_.turn.remove.held();
        return;
    }
    ++run_.shared_data.cells(cell.type);
    // Has to come before the hold below, since it may set the remove_time that the hold waits for.
    onEffectAction(cell);
    hold(cell, cell.remove_time, &Removal::finish);
}

void Removal::finish(Cell& cell)
{
    run_.listener.cellRemoved(cell);
    if (cell.create_code)
        run_.turn.create_action = {cell.position, *cell.create_code};
    cell.lock_up();
    run_.turn.remove.increase();
    // The point is taken now, so the score is credited where the piece stood at this moment.
    run_.turn.timers.after(remove_cell_time, [this, &cell, point = cell.point()] { credit(cell, point); });
    impact(cell);
}

void Removal::credit(Cell& cell, Vec2 point)
{
    run_.scoreboard.credit(cell, point);
    cell.lock_down();
    run_.board.remove_cell_set(cell);
    run_.turn.need_updata_cell |= run_.turn.remove.decrease();
}

void Removal::impact(Cell& cell)
{
    // Clearing the flag lets a piece strike its four side neighbours only once, even if it gets
    // here again.
    if (!std::exchange(cell.impact_action, false))
        return;
    for (const auto direction : side_directions) {
        auto* neighbour = run_.board.get_cell_of_index(cell.position + direction);
        if (neighbour && !neighbour->is_lock())
            onImpactAction(*neighbour);
    }
}

void Removal::onImpactAction(Cell& neighbour)
{
    if (neighbour.can_impact)
        removeCell(neighbour);
}

void Removal::onEffectAction(Cell& cell)
{
    if (!cell.effect)
        return;
    cell.score = effect_score;

    // A previewed effect fires after its preview, a tapped one at once, and one set off by
    // something else after a short fuse. In the two delayed cases remove_time equals the wait, so
    // the piece is held until it fires.
    if (check_anim(*cell.effect)) {
        cell.remove_time = duration::preview;
        run_.listener.previewStarted(cell, *cell.effect, cell.click_action);
        run_.turn.waitTime(cell.remove_time, [this, &cell] {
            run_.listener.previewEnded(cell.click_action);
            fireAndRemove(cell);
        });
    } else if (cell.click_action) {
        fire(cell);
        run_.turn.waitTime(tapped_special_hold);
    } else {
        cell.remove_time = fuse_seconds;
        run_.turn.waitTime(cell.remove_time, [this, &cell] { fireAndRemove(cell); });
    }
}

void Removal::fireAndRemove(Cell& cell)
{
    fire(cell);
    removeCell(cell);
    run_.turn.waitTime(fired_piece_hold);
}

void Removal::fire(Cell& cell)
{
    double seconds = shortest_firing;
    // The effect is taken off before it acts, so the removeCell that follows in fireAndRemove
    // cannot set it off again.
    if (const auto effect = std::exchange(cell.effect, std::nullopt); effect == effect_type_zb)
        explode(cell);
    else if (effect)
        seconds = std::max(seconds, fireSkill(cell, *effect));
    // A last hit at 0.35 seconds still gives 0.5 + 0.3 = 0.8; one at 0.6 gives 0.9.
    run_.turn.waitTime(seconds + firing_aftermath);
}

double Removal::fireSkill(const Cell& special, EffectType skill)
{
    auto& board = run_.board;
    const int depth = special.remove_level.value_or(0) + 1;
    double last_hit = 0;

    for (const auto [position, distance] : patternSlots(skill, special.position, board.cell_col(), board.cell_row())) {
        if (!board.get_frame_of_index(position))
            continue;
        // Done before the piece is looked up, so fences at empty slots are cut as well.
        board.cutFenceSilently(position);
        auto* cell = board.get_cell_of_index(position);
        if (!cell)
            continue;
        // A score that is already set, such as a prop's, is kept.
        if (cell->score <= 0)
            cell->score = run_.scoreboard.baseScore();
        // Hits lie one level deeper than the special: 1 if it has no level, 3 if its level is 2. A
        // piece that already has a level keeps it.
        cell->remove_level = cell->remove_level.value_or(depth);
        cell->audio_enable = false;
        const double delay = distance * secondsPerSlot(skill);
        removeCell(*cell, delay);
        last_hit = std::max(last_hit, delay);
    }
    run_.listener.skillFired(skill, board.get_cell_of_index(special.position));
    return last_hit;
}

void Removal::explode(const Cell& bomb)
{
    const auto petrify = [&](Position at) {
        const auto* cell = run_.board.get_cell_of_index(at);
        // Empty slots and other kinds of piece stay as they are.
        if (cell && (cell->type == CellType::gem || cell->isBomb()))
            run_.board.replace_cell(at, bomb_rubble);
    };
    // The directions hold only offsets to neighbours, so the bomb's own slot needs this separate
    // call.
    petrify(bomb.position);
    for (const auto direction : all_directions)
        petrify(bomb.position + direction);
    run_.listener.bombExploded(bomb);
}

} // namespace zizovu::rules
