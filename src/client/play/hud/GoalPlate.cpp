/*
 * Presents the level's aim in one of two layers: the fixed score to win, or an icon with a count
 * that onUpdateUI polls from the run and redraws on change. Arriving birds are greeted apart from
 * the count, through welcomeBird.
 */
#include "client/play/hud/GoalPlate.h"

#include "base/NodeGeometry.h"
#include "client/common/Motions.h"
#include "client/play/FenceIcon.h"
#include "engine/Sprite.h"
#include "rules/LevelRun.h"

namespace zizovu {
namespace {

Node& addIcon(Node& holder, GameMode mode)
{
    if (mode == game_mode_clean)
        return addFenceIcon(holder, 0.76F);
    return holder.add<Sprite>({.at = holder.size().centre()}, "icon.png");
}

} // namespace

GoalPlate::GoalPlate(Node& targetLayer, const rules::LevelRun& run)
    : run_(run), targetSprite_(addIcon(targetLayer.find("targetIcon"), run.game_mode())),
      targetLabel_(targetLayer.find<Label>("nowLabel")), targetLabelB_(targetLayer.find<Label>("maxLabel"))
{
    const bool scored = run.game_mode() == game_mode_score;
    targetLayer.find("scoreLayer").setVisible(scored);
    targetLayer.find("targetLayer").setVisible(!scored);
    targetLayer.find<Label>("numberLabel").setText(run.level_sets().win_score);
}

void GoalPlate::onUpdateUI()
{
    const auto [reached, needed] = run_.goal();
    if (run_.game_mode() == game_mode_score || shown_ == std::pair{reached, needed})
        return;
    shown_ = {reached, needed};
    targetLabel_.setText(fmt::format("{}/", reached));
    targetLabelB_.setText(needed);
    // Has to follow both texts, since it measures the labels' widths.
    centreCount();
    if (run_.game_mode() == game_mode_clean)
        targetSprite_.run(sequence(scaleTo(0.1, 1.1F * resting_scale_), scaleTo(0.1, resting_scale_)));
}

void GoalPlate::centreCount()
{
    // Widths of 40 and 20 put the joint at x = 10: a text ending there and one beginning there
    // span -30 to 30, centred on 0.
    const Vec2 joint{(targetLabel_.size().width - targetLabelB_.size().width) / 2, 0};
    targetLabel_.setPosition(joint);
    targetLabelB_.setPosition(joint);
}

Vec2 GoalPlate::target() const
{
    return nodeAbsolutePosition(targetSprite_);
}

void GoalPlate::welcomeBird()
{
    // A bird that comes while the icon is still moving starts no second pulse, which would fight
    // over the same scale.
    if (targetSprite_.runningActions() > 0)
        return;
    targetSprite_.run(sequence(scaleTo(0.1, 1.2), scaleTo(0.3, 1)));
    createPartical(targetSprite_, "niao.plist", {.at = {20, 20}});
}

} // namespace zizovu
