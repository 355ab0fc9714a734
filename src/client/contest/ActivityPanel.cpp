/*
 * Runs the contest screen, from choosing the round to starting a game in it. `create` fixes the
 * round, which the rankings and the start request then share. `requestGame` checks login and
 * tickets and asks for the awards; when they arrive, `enterGame` takes one ticket, plays its
 * flight to the start button and jumps to the game. The counters and the red dot are polled in
 * `onUpdate`, so nothing has to notify the screen of a purchase.
 */
#include "client/contest/ActivityPanel.h"

#include "client/common/ContestArgs.h"
#include "client/common/MainGameArgs.h"
#include "client/common/Motions.h"
#include "client/common/Navigation.h"
#include "client/common/RedDot.h"
#include "client/common/Store.h"
#include "client/contest/ActivityExplainPanel.h"
#include "client/contest/RedPanel.h"

namespace zizovu {

void ActivityPanel::prevload(const LayerPara& /*para*/)
{
    preloadSheets({"contest.plist", "contest_fair.plist", "ui.plist", "digits.plist", "lights.plist", "menu.plist",
                   "head_icon.plist", "prop_item.plist", "puppets.plist"});
}

bool ActivityPanel::create(LayerPara& para)
{
    scene().game_clean();
    game().red_packets.cleanRedData();
    game().audio.playMusic("BGM_02");

    const auto [mode, round] = para.args<ActivityArgs>();
    // A round given in the arguments wins, then the one the contest knows for this mode, and round
    // 1 if it knows none.
    round_ = {mode, round.value_or(game().contest.getActvityRound(mode).value_or(1))};

    auto& ui = loadLayout("qvui_activity");
    tickets_ = initNumberLabel(ui.find("ybLayer").find<Label>("textLabel"));
    money_ = initNumberLabel(ui.find("moneyLayer").find<Label>("textLabel"));
    redButton_ = &ui.find("redButton");
    startBtn_ = &ui.find("startBtn");
    wireButtons();
    setNodeShake(ui.find("explainBtn"), true);
    rankings_.emplace(game(), ui, round_);

    // Outside the contest the button is both gray and dead; graying alone is set separately from
    // touches.
    const bool open = game().contest.checkActvityEnable(contest_mode);
    startBtn_->setTouchesEnabled(open);
    buttonGrayed(*startBtn_, open);
    setUpdateEnabled(true);
    return true;
}

void ActivityPanel::wireButtons()
{
    onClick(find("ybLayer").find("addButton"), Feedback::none, [this] { offerTickets(); });
    onClick(find("moneyLayer").find("addButton"), Feedback::none, [this] { openShop(shop_tab_diamonds); });
    onClick(find("setButton"), Feedback::press, [this] { scene().add("SetPanel", {.bk_bg = true}); });
    onClick(find("shopButton"), Feedback::press, [this] { scene().add("ShopPanel", {.bk_bg = true}); });
    onClick(find("backBtn"), Feedback::press, [this] { gobackToMenu(game()); });
    onClick(find("explainBtn"), Feedback::press, [this] {
        scene().add("ActivityExplainPanel", {.arguments = ExplainArgs{"qvui_rulelist"}, .bk_bg = true});
    });
    onClick(*redButton_, Feedback::press, [this] { openRedPanel(game()); });
    onClick(*startBtn_, Feedback::press, [this] { requestGame(); });
}

void ActivityPanel::onUpdate(double, int)
{
    constexpr int diamonds_per_frame = 10;
    tickets_.set_number(game().record.user_s_token_get(), 1);
    // Boosters may reserve more than the balance: with 50 diamonds and 80 reserved the counter
    // shows 0, not -30.
    money_.set_number(std::max(game().record.user_money_get() - game().money_use, 0), diamonds_per_frame);
    setWarnEnable(*redButton_, game().reminders.check_remind(Reminder::red_award), {91, 95}, true);
}

void ActivityPanel::openShop(int tab)
{
    scene().add("ShopPanel", {.arguments = ShopArgs{tab}, .bk_bg = true});
}

void ActivityPanel::offerTickets()
{
    if (game().contest.checkActivityRemind())
        scene().add("ActivityRemindPanel", {.bk_bg = true});
    else
        openShop(shop_tab_gifts);
}

void ActivityPanel::requestGame()
{
    // Login is checked before tickets, so an offline player is told to connect rather than sent to
    // buy.
    if (!game().account.user_is_login())
        return toast("请联网再进行游戏.");
    if (game().record.user_s_token_get() <= 0) {
        toast("S券不足,请前往商店购买。");
        return offerTickets();
    }
    // Disabled before the request goes out, so a second tap cannot start another game while the
    // first waits for its answer. An answer without awards enables it again.
    startBtn_->setTouchesEnabled(false);
    scene().openWaitPanel("wait_image.png");
    auto on_answer = guard([this](const std::optional<rules::ContestAwards>& awards) {
        if (awards)
            enterGame(*awards);
        else
            startBtn_->setTouchesEnabled(true);
    });
    // The wait panel is closed through the scene, outside the guarded callback, so closing it does
    // not depend on this screen.
    game().contest.startActivity(round_, [&scene = scene(), on_answer](const auto& awards) mutable {
        scene.closeWaitPanel();
        on_answer(awards);
    });
}

void ActivityPanel::enterGame(const rules::ContestAwards& awards)
{
    // The ticket is taken after the awards have arrived, so a failed request costs the player
    // nothing.
    if (!game().record.user_s_token_change(-1))
        return;
    const MainGameArgs game_para{
        .level_id = contest_level_id, .activity_mode = round_.mode, .activity_round = round_.round, .awards = awards};
    // Both ends of the flight are converted to this screen's coordinates, as the counter and the
    // button lie in other parents. It starts 50 to the left of the counter's origin.
    const auto from = toLocal(find("ybLayer").worldPosition()) - Vec2{50, 0};
    // The jump waits for the flight to end. By then this function has returned, so the callback
    // holds its own copy of the game's arguments.
    nodeFlyAnim(scene(), *this, "a_icon_15.png", from, toLocal(startBtn_->worldPosition()),
                [&scene = scene(), game_para] { scene.jump("MainGame", {.arguments = game_para}); });
}

} // namespace zizovu
