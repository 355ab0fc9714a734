#include "client/map/GiftPromotion.h"

#include "core/Calendar.h"
#include "core/Log.h"
#include "host/Settings.h"

namespace zizovu {
namespace {

constexpr auto anchor_key = "last_gift_panel";
constexpr Time running_time = 3 * one_day_time;
constexpr Time resting_time = one_day_time;

} // namespace

std::optional<Time> giftPromotionTime(Settings& settings, const Log& log, Time now)
{
    auto anchor = settings.number(anchor_key);
    // Set while the clock ran ahead, it would hold the countdown up for as long.
    const bool ahead = anchor && *anchor > now + running_time;
    if (ahead)
        log.cclog("last_gift_panel %d lies beyond a whole promotion from now %d: it starts anew", *anchor, now);
    if (!anchor || ahead || now >= *anchor + running_time + resting_time) {
        anchor = get_today_time(now);
        settings.conf_set(anchor_key, *anchor);
    }
    const Time left = *anchor + running_time - now;
    return left > 0 ? std::optional(left) : std::nullopt;
}

} // namespace zizovu
