#include "client/map/MissionLevelRewardPanel.h"

#include "client/common/Motions.h"

namespace zizovu {

bool MissionLevelRewardPanel::create(LayerPara& para)
{
    dialogPanel = &add({.at = winSize.centre()});
    para.bk_bg = true;
    para.anim_enable = false;
    dialogInit(para);

    dialogPanel->add<Armature>({.at = {0, -60}, .scale = 1.5}, "baoxiang.ExportJson", "baoxiang2");
    auto& prize = dialogPanel->add<Sprite>({.at = {0, 50}, .name = "award"}, game().missions.todaysReward().picture);
    setScaleShow(prize, 0.35);
    game().missions.record_reward_mission_time();
    return true;
}

} // namespace zizovu
