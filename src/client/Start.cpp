#include "client/Start.h"

#include "client/common/DialogPanel.h"
#include "client/common/Navigation.h"

namespace zizovu {
namespace {

constexpr std::string_view pause_screen = "PausePanel";

/// A dialog needs a screen to open over.
void addOnceThereIsAScreen(GameScene& scene, const std::string& name, const LayerPara& para)
{
    if (!scene.getCurrentLayer())
        scene.waitAction([&scene, name, para] { addOnceThereIsAScreen(scene, name, para); });
    else if (name == pause_screen)
        scene.pause(name, para);
    else
        scene.add(name, para);
}

void skipTitle(Game& game)
{
    // The splash would otherwise still make its own switch, after ours.
    if (auto* screen = game.scene.getCurrentLayer())
        screen->walk([](Node& node) { node.stopAllActions(); });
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
    if (name != pause_screen)
        scene.restart();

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
