/*
 * Shows today's prize, and on a tap runs the caller's callback before destroying the dialog.
 */
#include "client/map/MissionLevelPanel.h"

namespace zizovu {
namespace {

std::string prizeName(const Game& game, const MissionReward& prize)
{
    // Without a pet type, or without data for it, the prize is named by its diamonds.
    const auto* pet = prize.pet_type ? game.pets.get_pet_data(*prize.pet_type) : nullptr;
    return pet ? fmt::format("{}级{}", pet->lv, pet->name) : fmt::format("{}颗宝石", prize.diamonds);
}

} // namespace

bool MissionLevelPanel::create(LayerPara& para)
{
    auto& panel = loadPanel("qvui_mission", "buyPanel");
    para.bk_bg = true;
    dialogInit(para);
    playTimeline("doudong");

    const auto prize = game().missions.todaysReward();
    panel.find<Sprite>("award").setPicture(prize.picture);
    panel.find<Label>("awardName").setText(prizeName(game(), prize));
    // The lambda keeps its own copy of the callback, since the tap comes after create has
    // returned.
    onClick(panel.find("getBtn"), Feedback::throb, [this, func = para.args<MissionArgs>().func] {
        if (func)
            func();
        destroy();
    });
    return true;
}

} // namespace zizovu
