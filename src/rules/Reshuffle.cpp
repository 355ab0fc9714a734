/*
 * Looks for a move when a round ends. If there is one, a large enough group is flashed; if not, a
 * banner holds the turn, then the gems are recoloured pass by pass until a move appears, and
 * shrink and grow back. The end of the banner's wait requests a gravity pass, which stays pending
 * meanwhile and lets a later round end check again.
 */
#include "rules/Reshuffle.h"

#include "rules/Group.h"

namespace zizovu::rules {
namespace {

constexpr int last_pass = 101;
constexpr int last_resort_color = 1;
constexpr double stagger_seconds = 0.01;

} // namespace

void Reshuffle::checkStuck()
{
    // Without `hopeless_`, a board that recolouring cannot help would show the banner and
    // reshuffle again at each round end.
    if (!run_.game_running || hopeless_)
        return;
    if (check_can_action(run_.board))
        return hint();
    run_.listener.boardStuck();
    run_.turn.waitTime(duration::stuck_banner, [this] { reshuffle(); });
}

void Reshuffle::reshuffle()
{
    hopeless_ = !recolour();
    for (auto& cell : run_.board.cells()) {
        if (cell.type == CellType::gem)
            resetCell(cell, (run_.board.index(cell.position) + 1) * stagger_seconds);
    }
}

bool Reshuffle::recolour()
{
    for (int pass = 1; pass <= last_pass; ++pass) {
        for (auto& cell : run_.board.cells()) {
            // A locked gem keeps its colour, so even the last pass, which gives all free gems one
            // colour, may leave no move.
            if (cell.type == CellType::gem && !cell.is_lock())
                cell.color = colorForPass(pass);
        }
        if (check_can_action(run_.board))
            return true;
    }
    return false;
}

int Reshuffle::colorForPass(int pass)
{
    if (pass == last_pass)
        return last_resort_color;
    // A first attempt deals its colours in order, which can lay the same stripes pass after pass.
    return pass == 1 ? run_.colors.get_random_color() : run_.colors.uniformColor();
}

void Reshuffle::resetCell(Cell& cell, double delay, std::optional<CellCode> replacement)
{
    cell.lock_up();
    run_.listener.cellShrinks(cell, delay);
    run_.turn.waitTime(delay + duration::shrink, [this, &cell, replacement] {
        cell.lock_down();
        if (auto* grown = replacement ? run_.board.replace_cell(cell.position, *replacement) : &cell)
            grow(*grown);
    });
}

void Reshuffle::grow(Cell& cell)
{
    cell.lock_up();
    run_.turn.wait.increase();
    run_.listener.cellGrows(cell);
    run_.turn.timers.after(duration::growth, [this, &cell] {
        cell.lock_down();
        // This bypasses `wait_decrease`, so the end of a growth requests no gravity pass; one
        // requested earlier stays pending until the counter is back at zero.
        run_.turn.wait.decrease();
    });
}

void Reshuffle::hint()
{
    for (auto& cell : run_.board.cells()) {
        auto group = action_check(run_.board, cell);
        if (group && group->size() >= group_size_for_special) {
            auto& flashing = group->removable;
            flashing.insert(flashing.end(), group->blocked.begin(), group->blocked.end());
            return run_.listener.hintShown(flashing);
        }
    }
}

} // namespace zizovu::rules
