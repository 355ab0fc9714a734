#include "client/Start.h"

#include "client/common/DialogPanel.h"
#include "client/common/Navigation.h"

namespace zizovu {
namespace {

/// A dialog needs a screen to open over.
void addOnceThereIsAScreen(GameScene& scene, const std::string& name, const LayerPara& para)
{
    if (scene.getCurrentLayer())
        scene.add(name, para);
    else
        scene.waitAction([&scene, name, para] { addOnceThereIsAScreen(scene, name, para); });
}

void skipTitle(Game& game)
{
    game.record.user_load();
    game.account.user_login();
    game.scene.setLoadPanel("LoadPanel");
}

} // namespace

void startGame(Game& game)
{
    game.scene.jump(game.demo_mode ? "LoginPanel" : "SplashPanel");
}

bool openByName(Game& game, const std::string& name, std::optional<int> level_id)
{
    auto& scene = game.scene;
    if (!scene.classes().contains(name))
        return false;
    const bool skips_title = !game.record.isLoaded() && name != "SplashPanel" && name != "LoginPanel";
    if (skips_title)
        skipTitle(game);

    LayerPara para{.load_panel = false};
    if (level_id)
        para.arguments = LevelArgs{*level_id};
    if (!dynamic_cast<DialogPanel*>(scene.classes().inherit(name, scene).get())) {
        scene.jump(name, para);
    } else if (skips_title) {
        scene.jump("LevelMenu", {.load_panel = false});
        // After the map has greeted the player, so that this dialog is the one on top.
        scene.waitAction([&scene, name, para] { addOnceThereIsAScreen(scene, name, para); }, 0.15);
    } else {
        addOnceThereIsAScreen(scene, name, para);
    }
    return true;
}

} // namespace zizovu
