/*
 * Runs the dialog before a level, from showing the goal to paying and jumping to the game. The set
 * of ticked boosters in level_para_ ties the steps together: toggle edits it, use_money adds up
 * its prices, and start charges for it and passes it on to MainGame. Nothing is charged before
 * start. A visit to the store closes the dialog and carries along what reopens it, which holds the
 * level but not the ticks.
 */
#include "client/map/LevelPanel.h"

#include "base/PlayArea.h"
#include "base/services/Channel.h"
#include "client/common/LevelTitle.h"
#include "client/common/Motions.h"
#include "client/common/Navigation.h"
#include "client/common/Store.h"

namespace zizovu {

bool LevelPanel::create(LayerPara& para)
{
    const int level_id = level_para_.level_id = para.args<LevelArgs>().level_id;
    const auto* level = game().levels.load_level_of_id(level_id);
    // An unknown level ends here, before any panel is loaded.
    if (!level)
        return false;

    auto& panel = loadPanel("qvui_level", "levelPanel");
    resetOpenFunc(timeline("enter", 0.7));
    resetCloseFunc([this](Node&) {
        after(0.2, [this] { playTimeline("out"); });
        return 0.5;
    });
    after(3, [this] { playTimeline("doudong"); });
    offerAfterLoss();

    para.io_event = true;
    para.action_click = [this] {
        start();
        return false;
    };
    dialogInit(para);

    panel.find<Label>("titleLabel").setText(fmt::format("第{}关", levelTitleNumber(game(), level_id)));
    showGoal(*level);
    addBooster(panel.find("propItem_01"), prop_type_score);
    // Score levels run against the clock, so they offer time; the other modes offer steps.
    addBooster(panel.find("propItem_02"), level->game_mode == game_mode_score ? prop_type_time : prop_type_step);
    rankingPanel_ = dynamic_cast<DialogPanel*>(
        scene().add("RankingPanel", {.arguments = LevelArgs{level_id}, .indie_add = true, .zorder = 11}));
    return true;
}

void LevelPanel::offerAfterLoss()
{
    // The exchange clears the flag, so one loss brings one offer. On other channels it is not
    // reached and the flag stays as it was.
    if (isOfferChannel(game().update.get_ch_id()) && std::exchange(game().lost_game, false))
        openRandomOffer(game());
}

void LevelPanel::showGoal(const rules::LevelSets& level)
{
    const auto show = [this](std::string_view icon, std::string text) {
        dialogPanel->find(icon).setVisible(true);
        dialogPanel->find<Label>("goalLabel").setText(std::move(text));
    };
    if (level.game_mode == game_mode_score)
        show("scoreGoal", fmt::format("{}秒内得到{}分", level.game_time, level.win_score));
    else if (level.game_mode == game_mode_clean)
        show("fenceGoal", fmt::format("清除{}个栅栏", level.win_clean));
    else
        show("birdGoal", fmt::format("送{}只小鸟回家", level.win_target));
}

void LevelPanel::addBooster(Node& slot, BoosterType type)
{
    slot.find<Sprite>("picture").setPicture(booster(type).img);
    slot.find<Label>("price").setText(booster(type).money);
    onClick(slot.find("item"), Feedback::press, [this, type, &tick = slot.find("tick")] { toggle(type, tick); });
}

void LevelPanel::toggle(BoosterType type, Node& tick)
{
    // Erasing nothing means that the booster was not ticked, so this tap ticks it. Otherwise the
    // erase has already unticked it.
    const bool ticking = level_para_.boosters.erase(type) == 0;
    // The new booster is not in the set yet, so its price is added here: with 30 ticked and 20
    // more asked, 45 gems are refused because 45 < 50.
    if (ticking && game().record.user_money_get() < use_money() + booster(type).money) {
        toast("宝石不够了,亲.");
        // The callback captures the game and the reopening step, not this dialog, which is
        // closing.
        playCloseAction([&game = game(), again = again()] { openBuyPanel(game, again); });
        return;
    }
    if (ticking)
        level_para_.boosters.insert(type);
    tick.setVisible(ticking);
    game().money_use = use_money();
}

void LevelPanel::start()
{
    auto& record = game().record;
    if (record.user_power_get().points <= 0) {
        toast("体力不足了,亲.");
        playCloseAction([&game = game(), again = again()] { openShopPanel(game, shop_tab_power, again); });
        return;
    }
    game().money_use = 0;
    if (record.user_money_get() < use_money())
        return toast("宝石不够");

    record.user_power_change(-1);
    record.user_money_change(-use_money());
    // Payment is already made, so a tap on the panel during the flight must not start a second
    // one.
    dialogPanel->setTouchesEnabled(false);

    const auto power_place = get_reset_point(engine(), {50, fullScreen(engine()).size.height - 35});
    nodeFlyAnim(scene(), *this, "a_13_icon.png", power_place, {240, 360}, [this] {
        playCloseAction([&scene = scene(), args = level_para_] { scene.jump("MainGame", {.arguments = args}); });
    });
}

void LevelPanel::onPlayClose()
{
    // Emptying the pointer first means that the ranking is told to close only once.
    if (const auto ranking = std::exchange(rankingPanel_, {}))
        ranking->playCloseAction();
    game().money_use = 0;
}

int LevelPanel::use_money() const
{
    int sum = 0;
    for (const auto type : level_para_.boosters)
        sum += booster(type).money;
    return sum;
}

std::shared_ptr<const NextDialog> LevelPanel::again() const
{
    return thenOpen("LevelPanel", {.arguments = LevelArgs{level_para_.level_id}});
}

} // namespace zizovu
