#include "client/map/GiftPromotion.h"

#include "core/Calendar.h"
#include "host/Settings.h"

namespace zizovu {
namespace {

constexpr auto anchor_key = "last_gift_panel";
constexpr Time running_time = 3 * one_day_time;
constexpr Time resting_time = one_day_time;

} // namespace

std::optional<Time> giftPromotionTime(Settings& settings, Time now)
{
    auto anchor = settings.number(anchor_key);
    if (!anchor || now >= *anchor + running_time + resting_time) {
        anchor = get_today_time(now);
        settings.conf_set(anchor_key, *anchor);
    }
    const Time left = *anchor + running_time - now;
    return left > 0 ? std::optional(left) : std::nullopt;
}

} // namespace zizovu
