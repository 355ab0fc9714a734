/*
 * Wires the gift, contest and service icons of the map. The constructor attaches the taps and asks
 * for the contest's state, which arrives through a callback. What changes with time, namely the
 * new gift, the promotion's countdown and the service badge, is refreshed by update, which has to
 * be called regularly.
 */
#include "client/map/SideIcons.h"

#include "client/common/ContestArgs.h"
#include "client/common/Screen.h"
#include "client/common/Store.h"
#include "client/map/GiftPromotion.h"
#include "client/map/MapBar.h"

namespace zizovu {

SideIcons::SideIcons(Game& game, Node& main_ui)
    : game_(game), newGifPanel_(main_ui.find("newGifPanel")), serviceBtn_(main_ui.find("kfPanel")),
      activityPanel_(main_ui.find("activityPanel")),
      gift_time_(giftPromotionTime(game.settings, game.log, game.clock.now())),
      promotion_({&main_ui.find("giftPanel"), &main_ui.find("giftPanel1")}, gift_time_)
{
    wireOffers(main_ui);
    wireContest();
    serviceBtn_.setVisible(game.account.user_is_login());
    onClick(game, serviceBtn_, Feedback::none, [&game] { game.scene.jump("ServicePanel", {.load_panel = false}); });
    // With no time elapsed, this only brings the icons to their proper state from the start.
    update(0);
}

void SideIcons::wireOffers(Node& main_ui)
{
    onClick(game_, newGifPanel_.find("newGifBtn"), Feedback::throb, [this] { game_.scene.add("NewGiftPanel"); });
    onClick(game_, main_ui.find("giftPanel").find("gifBtn"), Feedback::throb, [this] { openBuyPanel(game_); });
    onClick(game_, main_ui.find("giftPanel1").find("gifBtn"), Feedback::throb,
            [this] { game_.scene.add("LimitGiftPanel"); });
}

void SideIcons::wireContest()
{
    activityPanel_.add<Armature>({.at = {50, 20}}, "dajiangsai.ExportJson", "dajiangsai");
    // Hidden before the request goes out, so that the answer has the last word; without an answer
    // the icon stays hidden.
    activityPanel_.setVisible(false);
    // The mode is read at the tap, so it is the one that the answer brought.
    onClick(game_, activityPanel_, Feedback::press,
            [this] { game_.scene.jump("ActivityPanel", {.arguments = ActivityArgs{activity_mode_}}); });
    game_.contest.getActvityInfo(contest_mode, activityPanel_.guard([this](const ActivityInfo& info) {
        activity_mode_ = info.mode;
        activityPanel_.setVisible(info.show);
    }));
}

void SideIcons::update(double dt)
{
    newGifPanel_.setVisible(game_.record.user_check_new_gift());
    promotion_.update(dt);
    setBadge(serviceBtn_, game_.reminders.check_remind(Reminder::service_msg), false);
}

} // namespace zizovu
