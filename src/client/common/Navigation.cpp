#include "client/common/Navigation.h"

namespace zizovu {

void gobackToMenu(Game& game, std::optional<int> level_id, LayerPara para)
{
    if (auto* menu = dynamic_cast<MenuScreen*>(game.scene.getCurrentLayer())) {
        if (level_id)
            menu->openLevelPanel(*level_id);
        return;
    }
    game.auto_open_level = level_id;
    game.scene.jump("LevelMenu", std::move(para));
}

} // namespace zizovu
