/*
 * Shows the seconds left in a score level and the moves left in any other. The label is rewritten
 * only when the whole number changes, and a change in moves also makes it pop.
 */
#include "client/play/hud/BudgetDial.h"

#include "base/NodeGeometry.h"
#include "client/play/Shake.h"
#include "engine/Engine.h"
#include "rules/LevelRun.h"

namespace zizovu {
namespace {

constexpr int few_moves = 10;

} // namespace

BudgetDial::BudgetDial(Node& stepLayer, const rules::LevelRun& run)
    : run_(run), stepLabel_(stepLayer.find<Label>("stepLabel"))
{
    stepLayer.find("timeImage").setVisible(timed());
    stepLayer.find("stepImage").setVisible(!timed());
}

bool BudgetDial::timed() const
{
    return run_.game_mode() == game_mode_score;
}

bool BudgetDial::isShortOfMoves() const
{
    return !timed() && run_.budget().movesLeft() <= few_moves;
}

Vec2 BudgetDial::centre() const
{
    return nodeAbsolutePosition(stepLabel_);
}

void BudgetDial::onUpdate()
{
    const int left = timed() ? static_cast<int>(run_.budget().secondsLeft()) : run_.budget().movesLeft();
    // Until the first call shown_ is empty, which equals no number, so that call writes even a 0.
    if (std::exchange(shown_, left) == left)
        return;
    stepLabel_.setText(fmt::format("{:02}", left));
    if (!timed())
        bump();
}

void BudgetDial::bump()
{
    stepLabel_.run(sequence(scaleTo(0.1, 1.4), scaleTo(0.1, 1)));
    // The throttle is asked only while moves are short, so earlier pops leave it untouched.
    if (isShortOfMoves() && step_tips_.check_interval(stepLabel_.engine().time(), 1))
        stepLabel_.run(sidewaysShake());
}

} // namespace zizovu
