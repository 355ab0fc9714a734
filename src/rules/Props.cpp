/*
 * Runs a prop from click to effect: setSelectProp selects it, onPropTouch aims it, and onRunAction
 * checks the aim and waits out the delay before doPropAction changes the board. The reset prop
 * needs no target and skips the selection. Pieces to be cleared go through hit to the shared
 * Removal, and a successful action is reported to Reshuffle and, unless it was free, to the
 * listener as spent.
 */
#include "rules/Props.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace zizovu::rules {
namespace {

constexpr int prop_score = 100;
constexpr double seconds_per_slot = 0.02;

bool isTickingBomb(const Cell& cell)
{
    return cell.isBomb() && cell.step < full_bomb_steps;
}

bool takesPaint(const Cell& cell)
{
    return cell.type != CellType::bird && cell.type != CellType::stone && cell.type != CellType::wall;
}

} // namespace

double propActionDelay(PropType prop)
{
    switch (prop) {
    case prop_type_once:
    case prop_type_3x3:
        return 1.2125;
    case prop_type_cross:
        return 0.75;
    case prop_type_all:
        return 0;
    default:
        return 1;
    }
}

void Props::setSelectProp(PropType prop, int stock)
{
    // Read before onPropCancel clears the selection. A second click on the same prop thus only
    // deselects it, while a click on another one switches.
    const bool clicked_again = select_prop_ == prop;
    onPropCancel();
    if (clicked_again)
        return;

    // The free mark is set at the click, so the use stays free even if the tutorial ends before
    // the prop acts.
    if (run_.guide_enable)
        free_enable_.set(prop);
    else if (stock <= 0)
        return run_.listener.propOutOfStock(prop);

    if (prop == prop_type_reset) {
        onRunAction(prop, nullptr);
    } else {
        select_prop_ = prop;
        run_.listener.propSelected(prop);
    }
}

void Props::onPropTouch(Cell& target)
{
    if (select_prop_ && onRunAction(*select_prop_, &target))
        onPropCancel();
}

void Props::onPropCancel()
{
    // The selection is already empty when the listener hears of it, and with nothing selected no
    // call is made.
    if (const auto prop = std::exchange(select_prop_, std::nullopt))
        run_.listener.propDeselected(*prop);
}

bool Props::checkAimCell(PropType prop, const Cell* target) const
{
    // Answered before target is touched, because this prop comes with a null one.
    if (prop == prop_type_reset)
        return std::ranges::any_of(run_.board.cells(), isTickingBomb);
    const bool needs_color = prop == prop_type_same || prop == prop_type_set;
    return target->type != CellType::bird && (!needs_color || target->color > 0);
}

bool Props::onRunAction(PropType prop, Cell* target)
{
    if (!checkAimCell(prop, target)) {
        run_.listener.propRefused(prop);
        return false;
    }
    if (const double delay = propActionDelay(prop); delay > 0) {
        run_.listener.propStarted(prop, target);
        run_.turn.waitTime(delay, [this, prop, target] { doPropAction(prop, target); });
    } else {
        // A prop without a delay acts within this call and sends no propStarted.
        doPropAction(prop, target);
    }
    return true;
}

void Props::doPropAction(PropType prop, Cell* target)
{
    // The mark is used up before the action, so it is gone even if act finds nothing to do. In
    // that case nothing is spent either.
    const bool is_free = free_enable_.test(prop);
    free_enable_.reset(prop);
    if (!act(prop, target))
        return;
    reshuffle_.boardChanged();
    if (!is_free)
        run_.listener.propSpent(prop);
}

bool Props::act(PropType prop, Cell* target)
{
    switch (prop) {
    case prop_type_once:
        smash(*target);
        break;
    case prop_type_3x3:
        smashAround(*target);
        break;
    case prop_type_same:
        hitColor(target->color);
        break;
    case prop_type_reset:
        return windBombsBack();
    case prop_type_set:
        paintAround(*target);
        break;
    case prop_type_cross:
        launchRocket(*target);
        break;
    case prop_type_all:
        for (auto& cell : run_.board.cells())
            hit(cell);
        break;
    }
    return true;
}

void Props::hit(Cell& cell, int distance)
{
    // The score is set before the removal, which may run on at once when the distance is 0. A
    // piece 3 slots away starts 0.06 seconds later.
    cell.score = prop_score;
    removal_.removeCell(cell, distance * seconds_per_slot);
}

void Props::smash(Cell& cell)
{
    // Only the two hammers clear this count first; the other props call hit directly and leave it
    // as it is.
    if (std::exchange(cell.counteract_count, 0) > 0)
        run_.listener.cellCountChanged(cell);
    hit(cell);
}

void Props::smashAround(Cell& target)
{
    for (const auto direction : all_directions) {
        auto* neighbour = run_.board.get_cell_of_index(target.position + direction);
        if (neighbour && neighbour->type != CellType::bird)
            smash(*neighbour);
    }
    smash(target);
}

void Props::hitColor(int color)
{
    for (auto& cell : run_.board.cells()) {
        if (cell.color == color)
            hit(cell);
    }
}

bool Props::windBombsBack()
{
    // Stays false if no ticking bomb is left once the delay has passed, and the prop is then not
    // spent.
    bool wound = false;
    for (auto& cell : run_.board.cells()) {
        if (isTickingBomb(cell)) {
            cell.step = full_bomb_steps;
            run_.listener.cellCountChanged(cell);
            wound = true;
        }
    }
    return wound;
}

void Props::paintAround(const Cell& target)
{
    for (const auto direction : all_directions) {
        auto* neighbour = run_.board.get_cell_of_index(target.position + direction);
        // Pieces that already have the colour are skipped, so the listener hears only of real
        // changes.
        if (neighbour && takesPaint(*neighbour) && neighbour->color != target.color) {
            neighbour->color = target.color;
            run_.listener.cellRecoloured(*neighbour);
        }
    }
}

void Props::launchRocket(Cell& target)
{
    auto& board = run_.board;
    const auto centre = target.position;
    const auto sweep = [&](Position at, int offset) {
        // Marks each slot of the cross, including those that are empty or hold a bird.
        board.doMarkClean(at);
        auto* cell = board.get_cell_of_index(at);
        if (cell && cell != &target && cell->type != CellType::bird)
            hit(*cell, std::abs(offset));
    };
    for (int col = 1; col <= board.cell_col(); ++col)
        sweep({col, centre.row}, col - centre.col);
    for (int row = 1; row <= board.cell_row(); ++row) {
        // The row sweep has already covered the crossing slot. The target is left out of both
        // sweeps and hit once at the end, without delay.
        if (row != centre.row)
            sweep({centre.col, row}, row - centre.row);
    }
    hit(target);
}

} // namespace zizovu::rules
