/*
 * Works out when a reminder is due and hands it to the phone as a delay in seconds. The phone side
 * enters through `call`, which looks the name up in `functions`. The function found there settles
 * id, tag, text and delay and ends in `schedule`, unless nothing is pending.
 */
#include "client/player/Notifications.h"

#include "client/player/Player.h"
#include "core/Calendar.h"

#include <limits>

namespace zizovu {
namespace {

constexpr auto come_back_text = "您已经很长时间没有登录了，赶紧来看看吧";

// A name has to stand here, spelled exactly so, to be reached through `call`.
constexpr std::pair<std::string_view, void (Notifications::*)()> functions[] = {
    {"PushPowerIsFull", &Notifications::PushPowerIsFull},
    {"PushTipsToLogin2", &Notifications::PushTipsToLogin2},
    {"PushTipsToLogin5", &Notifications::PushTipsToLogin5},
    {"PushXEggs", &Notifications::PushXEggs},
    {"PushXXEggs", &Notifications::PushXXEggs},
    {"PushXXXEggs", &Notifications::PushXXXEggs},
};

} // namespace

void Notifications::call(std::string_view name)
{
    for (const auto& [function_name, function] : functions)
        if (function_name == name && player_.record.isLoaded())
            (this->*function)();
}

void Notifications::PushPowerIsFull()
{
    const auto [points, seconds_to_next] = player_.record.user_power_get();
    // The next point takes `seconds_to_next` and the others a full period each: with three points
    // missing, the delay is `seconds_to_next` plus two periods. Full power schedules nothing.
    if (points < max_power)
        schedule(1, "power_is_full", "您的体力已恢复满，快来挑战吧",
                 seconds_to_next + power_period * (max_power - 1 - points));
}

void Notifications::PushTipsToLogin2()
{
    schedule(2, "login", come_back_text, 2 * one_day_time);
}

void Notifications::PushTipsToLogin5()
{
    schedule(4, "login", come_back_text, 5 * one_day_time);
}

void Notifications::PushXEggs()
{
    pushEgg("PushXEggs", 2, 5, "您的中级蛋培育完成,快来孵化宠物吧");
}

void Notifications::PushXXEggs()
{
    pushEgg("PushXXEggs", 3, 6, "您的高级蛋培育完成,快来孵化宠物吧");
}

void Notifications::PushXXXEggs()
{
    pushEgg("PushXXXEggs", 4, 7, "您的特级蛋培育完成,快来孵化宠物吧");
}

void Notifications::pushEgg(std::string_view name, int egg_type, int id, const std::string& text)
{
    const auto& eggs = player_.eggs;
    if (!eggs.user_eggs)
        return;
    // The server's time, when known, goes before the local clock, and the check and the delay use
    // the same moment.
    const Time now = eggs.srv_time.value_or(player_.clock.now());
    for (const auto& slot : eggs.user_eggs->slots) {
        // The first slot that matches decides; an egg that is already finished is passed over.
        if (slot.type == egg_type && slot.end_time > now) {
            player_.log.cclog("%s delay_time %d", name, slot.end_time - now);
            schedule(id, "eggs", text, slot.end_time - now);
            return;
        }
    }
}

void Notifications::schedule(int id, const std::string& tag, const std::string& text, Time delay)
{
    if (!player_.phone) {
        player_.showNotice({"测试推送"});
        return;
    }
    // Limited to the largest int: with 32 bits, 3000000000 seconds become 2147483647.
    const auto seconds = static_cast<int>(std::min<Time>(delay, std::numeric_limits<int>::max()));
    player_.phone->call({build_settings::push_class, "addLocalNotication", {id, tag, text, seconds}});
}

} // namespace zizovu
