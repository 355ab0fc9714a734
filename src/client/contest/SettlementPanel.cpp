/*
 * Builds the closing dialog of a contest game from SettlementArgs. create loads the panel, notes a
 * reminder if awards were won, uploads the game when it belongs to a round, then reads the
 * player's record for that round and lets showResult set it beside the game just played. celebrate
 * adds the armatures and particles last.
 */
#include "client/contest/SettlementPanel.h"

#include "client/common/ContestArgs.h"
#include "client/common/Motions.h"
#include "client/common/Navigation.h"

namespace zizovu {

bool SettlementPanel::create(LayerPara& para)
{
    const auto args = para.args<SettlementArgs>();
    // Stays empty unless both mode and round were given; then nothing is uploaded, replay does not
    // jump, and the game is compared with a default record.
    std::optional<ContestRound> round;
    if (args.activity_mode && args.activity_round)
        round = {*args.activity_mode, *args.activity_round};

    auto& panel = loadPanel("qvui_clearing", "settlementPanel");
    game().audio.playMusic("win");
    playTimeline("enter");
    after(2.5, [this] { playTimeline("doudong"); });

    para.anim_enable = false;
    para.close_func = [&game = game()] { gobackToMenu(game); };
    dialogInit(para);
    closeOnClick(panel.find("replayBtn"), [&scene = scene(), round] {
        if (round)
            scene.jump("ActivityPanel", {.arguments = ActivityArgs{round->mode, round->round}});
    });

    const ContestGame played{args.level, static_cast<int>(args.score), args.medal, args.award_count};
    if (played.award_count > 0)
        game().reminders.set_user_remind(Reminder::red_award);
    if (round)
        game().contest.uploadActvity(*round, played);
    // The record is read after the upload, so any change which that call makes to it is part of
    // the comparison.
    showResult(played, round ? game().contest.get_self_recode(*round) : ActivityRecode{});
    celebrate();
    return true;
}

void SettlementPanel::showResult(const ContestGame& played, const ActivityRecode& recode)
{
    auto& best = dialogPanel->find("performancePanel");
    // Score and level are compared apart: a record of 900 at level 3 and a game of 700 at level 5
    // show 900 and 5.
    best.find<Label>("scoreNum").setText(std::max(recode.score, played.score));
    best.find<Label>("LevelNum").setText(std::max(recode.level, played.level));

    auto& latest = dialogPanel->find("scoreLayer");
    latest.find<Label>("scoreLabel").setText(played.score);
    latest.find<Label>("LevelNum").setText(played.level);
    // An equal score also shows the tag.
    latest.find("newTag").setVisible(played.score >= recode.score);
    dialogPanel->find("awardPanel").find<Label>("awardNum").setText(played.medal);
}

void SettlementPanel::celebrate()
{
    constexpr Vec2 origin{winSize.centre().x, 430};
    auto& stage = find("stage");
    stage.add<Armature>({.at = origin}, "winui1.ExportJson", "win");
    createPartical(stage, "lz5.plist", {.at = origin}, false);
    stage.add<Armature>({.at = origin, .scale = 1.1F}, "winlost.ExportJson", "win");
}

} // namespace zizovu
