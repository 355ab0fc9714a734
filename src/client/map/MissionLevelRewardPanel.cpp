#include "client/map/MissionLevelRewardPanel.h"

#include "client/common/Motions.h"

namespace zizovu {

bool MissionLevelRewardPanel::create(LayerPara& para)
{
    dialogPanel = &add({.at = winSize.centre()});
    para.bk_bg = true;
    para.anim_enable = false;
    dialogInit(para);

    // The chest stands off its animation's origin, where the chain on the map wants it; here it is brought to the
    // middle.
    constexpr Vec2 chest_from_origin{80, 60};
    constexpr float chest_scale = 1.1F;
    dialogPanel->add<Armature>({.at = Vec2{0, -60} - chest_from_origin * chest_scale, .scale = chest_scale},
                               "baoxiang.ExportJson", "baoxiang2");
    auto& prize = dialogPanel->add<Sprite>({.at = {0, 50}, .name = "award"}, game().missions.todaysReward().picture);
    setScaleShow(prize, 0.35);
    game().missions.record_reward_mission_time();
    return true;
}

} // namespace zizovu
