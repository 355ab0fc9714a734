/*
 * Sets up the dialog for a lost level: it records the loss, fills in the title, starts the
 * animation and decides where each way out leads.
 */
#include "client/play/dialogs/LosePanel.h"

#include "client/common/LevelTitle.h"
#include "client/common/Navigation.h"

namespace zizovu {
namespace {

constexpr double sulk_after = 2.5;

} // namespace

bool LosePanel::create(LayerPara& para)
{
    const auto level_id = para.args<LevelArgs>().level_id;
    game().audio.playMusic("lose");
    game().record.user_save_level_player_times(level_id);
    game().lost_game = true;

    auto& panel = loadPanel("qvui_lose", "losePanel");
    panel.find<Label>("levelLabel").setText(fmt::format("第 {} 关", levelTitleNumber(game(), level_id)));
    // Replay hands the level to the menu, whereas `close_func` below goes there without one.
    closeOnClick(panel.find("replayBtn"), [&game = game(), level_id] { gobackToMenu(game, level_id); });
    playTimeline("lost");
    after(sulk_after, [this] { playTimeline("doudong"); });

    // These settings must be in `para` before `dialogInit` receives it.
    para.anim_enable = false;
    para.close_func = [&game = game()] { gobackToMenu(game); };
    dialogInit(para);
    return true;
}

} // namespace zizovu
