/*
 * Feeds the run's score to a rolling label on every update and, in the contest, refreshes round
 * and medals when the round changes. The constructor picks the set of layers once, for the whole
 * level.
 */
#include "client/play/hud/ScorePlate.h"

#include "rules/LevelRun.h"

namespace zizovu {

ScorePlate::ScorePlate(Node& scoreLayer, const rules::LevelRun& run)
    : run_(run), levelLabel_(scoreLayer.find<Label>("levelLabel")), medalLabel_(scoreLayer.find<Label>("medalLabel"))
{
    for (const auto* name : {"baseScoreLayer", "progressLayer"})
        scoreLayer.find(name).setVisible(!contest());
    for (const auto* name : {"activityLayer", "levelLayer"})
        scoreLayer.find(name).setVisible(contest());
    // Both layers have a "scoreLabel", so the search starts from the visible one.
    auto& shown = scoreLayer.find(contest() ? "activityLayer" : "baseScoreLayer");
    scoreLabel_ = initNumberLabel(shown.find<Label>("scoreLabel"));
}

bool ScorePlate::contest() const
{
    return run_.game_mode() == game_mode_activityA;
}

void ScorePlate::onUpdateScore()
{
    scoreLabel_.set_number(run_.getScore());
    const int round = run_.contest().run_level();
    if (!contest() || std::exchange(shown_round_, round) == round)
        return;
    levelLabel_.setText(round);
    medalLabel_.setText(run_.contest().medal_count().value_or(0));
    // The second factor undoes the first, 1.6 * 0.625 = 1, so each label returns to the scale it
    // had.
    for (auto* label : {&levelLabel_, &medalLabel_})
        label->run(sequence(scaleBy(0.1, 1.6F), scaleBy(0.2, 1 / 1.6F)));
}

} // namespace zizovu
