/*
 * Spends leftover moves one by one as lights that fly at random coloured pieces. `begin` takes a
 * hold on the level's finish, and `update` gives it back once no move or no target is left.
 */
#include "rules/BonusPhase.h"

#include <algorithm>

namespace zizovu::rules {
namespace {

constexpr int reward_score = 3000;
constexpr int frames_between_lights = 8;
constexpr int draws_per_light = 100;
constexpr double closing_seconds = 1;

bool isColoured(const Cell& cell)
{
    return cell.color > 0;
}

} // namespace

bool BonusPhase::begin()
{
    if (stage_ != Stage::ahead || run_.budget.movesLeft() == 0)
        return false;
    stage_ = Stage::running;
    run_.listener.bonusStarted();
    run_.turn.waitTime(duration::bonus_banner);
    run_.turn.finish.increase();
    return true;
}

bool BonusPhase::update()
{
    auto& turn = run_.turn;
    // `onGameReward` spends a move, so it stands last and runs only on each eighth frame with no
    // wait held.
    if (stage_ != Stage::running || turn.timers.frame() % frames_between_lights != 0 || turn.wait.held() ||
        onGameReward())
        return false;
    stage_ = Stage::over;
    turn.waitToFinish(closing_seconds);
    turn.finish_decrease();
    return true;
}

bool BonusPhase::onGameReward()
{
    if (run_.budget.movesLeft() == 0 || nothingLeftToHit())
        return false;
    // When no draw finds a target, no move is spent and the phase goes on, to try again later.
    if (auto* cell = get_random_cell()) {
        ++run_.budget.action_step;
        sendLight(*cell);
    }
    return true;
}

bool BonusPhase::nothingLeftToHit() const
{
    return run_.isIdle() && !run_.turn.need_updata_cell && std::ranges::none_of(run_.board.cells(), isColoured);
}

Cell* BonusPhase::get_random_cell()
{
    auto& board = run_.board;
    const int positions = board.cell_col() * board.cell_row();
    for (int draw = 0; draw < draws_per_light; ++draw) {
        auto* cell = board.get_cell_of_index(board.positionOf(run_.random.integer(0, positions - 1)));
        // `reward_sign` keeps a second light from a piece that already has one on its way.
        if (cell && !cell->is_lock() && isColoured(*cell) && !cell->reward_sign)
            return cell;
    }
    return nullptr;
}

void BonusPhase::sendLight(Cell& cell)
{
    cell.reward_sign = true;
    run_.listener.bonusLightSent(cell);
    // The callback holds a reference, so the piece must still exist when the light arrives.
    run_.turn.timers.after(duration::bonus_light, [this, &cell] {
        cell.reward_sign = false;
        cell.score = reward_score;
        removal_.removeCell(cell);
        run_.listener.bonusLightArrived(cell);
    });
}

} // namespace zizovu::rules
