/*
 * Builds the dialog shown while a level is held and wires its ways out. Going on, by the close
 * function or the back key, only calls restart on the scene. Replaying and leaving both go through
 * abandon, which reports a failed level, closes the dialog and then navigates. The two sound
 * switches write to the game's Audio and are redrawn from it, so the panel keeps no copy of their
 * state.
 */
#include "client/play/dialogs/PausePanel.h"

#include "client/common/ContestArgs.h"
#include "engine/widgets/Button.h"

namespace zizovu {
namespace {

void replay(Game& game, const PauseArgs& level)
{
    // Only an activity level that has both a mode and a round returns to its activity page. One
    // that lacks either goes back to the menu like a level of any other mode.
    if (level.game_mode == game_mode_activityA && level.activity_mode && level.activity_round)
        game.scene.jump("ActivityPanel", {.arguments = ActivityArgs{*level.activity_mode, level.activity_round}});
    else
        gobackToMenu(game, level.level_id);
}

void showSwitch(Button& button, bool on)
{
    // The off mark is looked up from the button's parent, so a layout has to keep the two under
    // one holder.
    button.setBright(on);
    if (const auto* holder = button.parent())
        holder->find("offMark").setVisible(!on);
}

} // namespace

bool PausePanel::create(LayerPara& para)
{
    const auto level = levelDialogArgs<PauseArgs>(para);
    auto& panel = loadPanel("qvui_pause", "pausePanel");
    // The way out runs once the dialog has gone, so it captures the game and a copy of the level
    // but not this panel.
    onClick(panel.find("replayBtn"), Feedback::throb,
            [this, level] { abandon(level.level_id, [&game = game(), level] { replay(game, level); }); });
    onClick(panel.find("exitBtn"), Feedback::throb,
            [this, level] { abandon(level.level_id, [&game = game()] { gobackToMenu(game); }); });
    wireSwitches();
    // The level, which plays the queued sounds otherwise, stands still.
    run(everyStep([this] { game().audio.onUpdate(); }));

    para.bur_bg = para.pause_set = true;
    para.close_func = [&scene = scene()] { scene.restart(); };
    dialogInit(para);
    return true;
}

bool PausePanel::onKeyReleased(Key key)
{
    if (key == Key::back)
        playCloseAction([&scene = scene()] { scene.restart(); });
    return true;
}

void PausePanel::wireSwitches()
{
    auto& audio = game().audio;
    onClick(dialogPanel->find("musicBtn"), Feedback::none, [this, &audio] {
        audio.setMusicEnable(!audio.getMusicEnable());
        showSwitches();
    });
    onClick(dialogPanel->find("effectBtn"), Feedback::none, [this, &audio] {
        audio.setEffectEnable(!audio.getEffectEnable());
        // Asked after the toggle, so the click is heard when effects have just been switched on
        // and not when they go off.
        if (audio.getEffectEnable())
            audio.playEffect("click");
        showSwitches();
    });
    showSwitches();
}

void PausePanel::showSwitches()
{
    showSwitch(dialogPanel->find<Button>("musicBtn"), game().audio.getMusicEnable());
    showSwitch(dialogPanel->find<Button>("effectBtn"), game().audio.getEffectEnable());
}

void PausePanel::abandon(int level_id, Callback way_out)
{
    game().analytics.failLevel(fmt::sprintf("level_%03d", level_id));
    playCloseAction([&game = game(), way_out = std::move(way_out)] {
        // The scene is restarted and the loss is marked before way_out leaves for another page.
        game.scene.restart();
        game.lost_game = true;
        way_out();
    });
}

} // namespace zizovu
