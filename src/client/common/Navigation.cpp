/*
 * Leads to the level map or the hatchery, judging by the current layer whether a jump or a dialog
 * is still needed.
 */
#include "client/common/Navigation.h"

namespace zizovu {

void gobackToMenu(Game& game, std::optional<int> level_id, LayerPara para)
{
    if (auto* menu = dynamic_cast<MenuScreen*>(game.scene.getCurrentLayer())) {
        if (level_id)
            menu->openLevelPanel(*level_id);
        return;
    }
    // Set before the jump, so that the map can find it when it is built.
    game.auto_open_level = level_id;
    game.scene.jump("LevelMenu", std::move(para));
}

void dandan_net(Game& game, std::string tag)
{
    // The reply may come after the player has left that screen; then no hatchery opens.
    const Weak asker(game.scene.getCurrentLayer());
    const auto on_reply = [&game, asker](const Eggs::Outcome& outcome) {
        if (!outcome.success)
            game_tips(game, "该功能需要联网，请检查\n你的网络连接情况");
        else if (asker && !game.scene.findDialog("EggsPanel"))
            game.scene.add("EggsPanel");
    };
    if (!game.eggs.get_user_eggs_data(on_reply, std::move(tag)))
        game_tips(game, "进入游戏时请保持网络畅通");
}

} // namespace zizovu
