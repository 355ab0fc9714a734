/*
 * Names the next greeting dialog for the map, one per call, until nothing is left to show. The
 * login award goes before the offers, and the channel decides which of the two offer methods is
 * asked. mayOffer repeats their conditions without touching flags or settings, so a change to one
 * side must be weighed in the other.
 */
#include "client/map/ArrivalChooser.h"

#include "base/services/Channel.h"
#include "client/common/Game.h"
#include "client/common/Store.h"
#include "client/map/MapMemory.h"
#include "client/map/SideIcons.h"

namespace zizovu {
namespace {

constexpr auto first_time_key = "is_first_time_game";

} // namespace

std::optional<std::string> ArrivalChooser::menu_dialog_chooser()
{
    if (awardsLogin(game_))
        return "LoginAwardPanel";

    const auto& channel = game_.update.get_ch_id();
    if (game_.demo_mode || channel == g_ch_id_dorvel || channel == g_ch_id_pomsel)
        return std::nullopt;
    return isOfferChannel(channel) || channel == g_ch_id_yqgame ? promotionOffer() : pendingOffer();
}

bool ArrivalChooser::awardsLogin(Game& game)
{
    return game.account.user_is_login() && game.account.user_login_award();
}

bool ArrivalChooser::mayOffer(Game& game)
{
    // The conditions of the offers below, without what they note as they choose.
    if (game.auto_open_level)
        return false;
    const auto& channel = game.update.get_ch_id();
    if (game.demo_mode || channel == g_ch_id_dorvel || channel == g_ch_id_pomsel)
        return false;
    if (isOfferChannel(channel) || channel == g_ch_id_yqgame)
        return game.settings.conf_get(first_time_key) && (game.first_open_game || game.lost_game);
    // LevelMenu::prevload asks before autoOpenDialog raises arrivals, so 0 here is the 1 that
    // pendingOffer expects.
    return game.record.user_check_limit_gift() || game.record.user_check_new_gift() ||
           MapMemory::of(game).arrivals == 0;
}

std::optional<std::string> ArrivalChooser::promotionOffer()
{
    if (!game_.settings.conf_get(first_time_key)) {
        game_.settings.conf_set(first_time_key, 1);
        return std::nullopt;
    }
    if (!game_.first_open_game && !game_.lost_game)
        return std::nullopt;
    // Both flags are used up here, so a second call finds neither set and ends the offers.
    game_.first_open_game = game_.lost_game = false;
    return randomOffer(game_);
}

std::optional<std::string> ArrivalChooser::pendingOffer()
{
    // The exchange runs only when a gift is due, so the flag is set just as the panel is named,
    // and a later call passes on to the next offer.
    if (game_.record.user_check_limit_gift() && !std::exchange(limit_show_, true))
        return "LimitGiftPanel";
    if (game_.record.user_check_new_gift() && !std::exchange(new_show_, true))
        return "NewGiftPanel";
    if (MapMemory::of(game_).arrivals != 1)
        return std::nullopt;
    if (icons_.hasPromotion() && !std::exchange(buy_show_, true))
        return "BuyPanel";
    if (game_.contest.checkActvityEnable(contest_mode) && icons_.showsContest() &&
        !std::exchange(advertising_show_, true))
        return "AdvertisingPanel";
    return std::nullopt;
}

} // namespace zizovu
