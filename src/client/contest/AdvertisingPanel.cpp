/*
 * Invites the player to the contest and, on acceptance, jumps to its screen.
 */
#include "client/contest/AdvertisingPanel.h"

#include "client/common/ContestArgs.h"

namespace zizovu {
namespace {

constexpr int teaser_z = 20;

} // namespace

bool AdvertisingPanel::create(LayerPara& para)
{
    loadPanel("qvui_advertising", "advertisingPanel");
    resetOpenFunc(timeline("doudong", 1));
    para.io_event = true;
    para.zorder = teaser_z;
    // Login is checked when the action runs, so a player who logs in while the dialog is open
    // still gets through.
    para.action_func = [&game = game()] {
        if (game.account.user_is_login())
            game.scene.jump("ActivityPanel", {.arguments = ActivityArgs{contest_mode}});
        else
            game_tips(game, "请联网再参加.");
    };
    dialogInit(para);
    return true;
}

} // namespace zizovu
