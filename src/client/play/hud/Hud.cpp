/*
 * Builds the parts around the board and refreshes them together, passing on what one part knows
 * and another needs.
 */
#include "client/play/hud/Hud.h"

#include "rules/LevelRun.h"

namespace zizovu {

Hud::Hud(Game& game, Layout& main_ui, rules::LevelRun& run, const Pet& active_pet)
    : goal(main_ui.find("targetLayer"), run), budget(main_ui.find("stepLayer"), run),
      score(main_ui.find("scoreLayer"), run), stars(main_ui, run), pet(main_ui.find("petLayer"), active_pet),
      props(game, main_ui.find("propItems"), run), run_(run)
{
    onUpdate();
}

void Hud::onUpdate()
{
    goal.onUpdateUI();
    budget.onUpdate();
    score.onUpdateScore();
    stars.onUpdateScore();
    pet.onUpdate(run_.getPower());
    props.onUpdate();
    // Holds on every update while moves are short; PropBar itself lets only the first call
    // through.
    if (budget.isShortOfMoves())
        props.suggestProp();
}

} // namespace zizovu
