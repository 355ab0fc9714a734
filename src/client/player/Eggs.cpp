/*
 * Mirrors the hatchery's state from server replies and sends the operations that change it. A
 * plain load goes directly over the link, while opening, upgrading and speeding up go through
 * act() and Claims, which add the pet or refund the price. Both ways end in adopt(), which
 * replaces user_eggs and srv_time together, so that ripening times are compared with the clock of
 * the same reply.
 */
#include "client/player/Eggs.h"

#include "client/player/Player.h"

#include <fmt/format.h>

#include <algorithm>

namespace zizovu {
namespace {

/// The hatchery's operations count no other result as a success.
constexpr int egg_success = 1;

} // namespace

UserEggs UserEggs::read(const Json& user_eggs)
{
    UserEggs eggs{.lv = json::integer(user_eggs, "lv").value_or(1),
                  .today_open = json::integer(user_eggs, "today_open").value_or(0)};
    // Keys count from 1 while the array counts from 0: slots[0] is read from "egg_slot_1_type" and
    // its siblings.
    for (int number = 1; auto& slot : eggs.slots) {
        const auto prefix = fmt::format("egg_slot_{}_", number++);
        slot = {.type = json::integer(user_eggs, prefix + "type").value_or(0),
                .end_time = json::int64(user_eggs, prefix + "end_time").value_or(0),
                .enable = json::integer(user_eggs, prefix + "enable") == 1};
    }
    return eggs;
}

EggData EggData::read(const Json& row)
{
    return {.display = json::text(row, "display").value_or(EggData{}.display),
            .ripe_need_time = json::int64(row, "ripe_need_time").value_or(0),
            .acc_need_diamond = json::integer(row, "acc_need_diamond").value_or(0),
            .lv_need_diamond = json::integer(row, "lv_need_diamond").value_or(0)};
}

EggLevel EggLevel::read(const Json& row)
{
    constexpr EggLevel absent;
    return {.can_open_times = json::integer(row, "can_open_times").value_or(absent.can_open_times),
            .lv_up_need = json::integer(row, "lv_up_need").value_or(absent.lv_up_need)};
}

Eggs::Eggs(Player& player)
    : player_(player), egg_sets_(player.log, player.paths, "Egg_Sets"), levels_(player.log, player.paths, "EggLvData")
{
}

EggData Eggs::eggIn(int number) const
{
    const auto* row = egg_sets_.row(slot(number).type);
    return row ? *row : EggData{};
}

bool Eggs::hasRipeEgg() const
{
    // While the server's time is unknown it counts as 0, and the slots read as closed, so nothing
    // is ripe before the first load.
    return std::ranges::any_of(
        state().slots, [this](const EggSlot& egg) { return egg.enable && egg.end_time < srv_time.value_or(0); });
}

EggLevel Eggs::level() const
{
    const auto* row = levelRow();
    return row ? *row : EggLevel{};
}

bool Eggs::get_user_eggs_data(Done done, std::string tag)
{
    if (player_.account.get_user_id().value_or(0) <= 0)
        return false;
    const auto on_reply = [this, done = std::move(done)](int result, const Json& reply) {
        if (result == egg_success)
            player_.log.cclog("%s", json::dump(reply));
        // On failure the last known state stays in place and `done` gets an unsuccessful outcome.
        done(result == egg_success ? adopt(reply) : Outcome{});
    };
    player_.link.httpPost(player_.account.request("get_user_eggs_data"), on_reply, std::move(tag));
    return true;
}

void Eggs::open_egg(int number, Done done)
{
    act(player_.account.request("open_egg", {{"slot", number}}), {.pet_from_reply = true}, std::move(done));
}

bool Eggs::lv_up_egg(int number, int price, Done done)
{
    return act(player_.account.request("lv_up_egg", {{"slot", number}}), {.price = price}, std::move(done));
}

bool Eggs::acc_egg(int number, int price, Done done)
{
    return act(player_.account.request("acc_egg", {{"slot", number}}), {.price = price}, std::move(done));
}

bool Eggs::egg_lv_up(int price, Done done)
{
    return act(player_.account.request("egg_lv_up"), {.price = price}, std::move(done));
}

// Shared path of the paid operations and of open_egg, whose price is 0.
bool Eggs::act(const Json& request, ClaimGoods goods, Done done)
{
    // Has to come before ask(), which writes the record: the stored claim promises to return this
    // price on a refusal.
    if (!player_.record.user_money_change(-goods.price))
        return false;
    // Keeps Claims in step with egg_success: with a price of 30, a result of 2 returns the 30 and
    // ends in the failure branch below.
    goods.only_one_succeeds = true;
    player_.claims.ask(request, goods, [this, done = std::move(done)](int result, const Json& reply, double) {
        if (result == egg_success) {
            done(adopt(reply));
            return;
        }
        if (const auto msg = json::text(reply, "msg"))
            player_.showNotice({*msg});
        // A lost answer ends here too, although its claim stays open. When that is settled later,
        // this callback is gone, so user_eggs changes only with the next adopted reply.
        done({});
    });
    return true;
}

Eggs::Outcome Eggs::adopt(const Json& reply)
{
    srv_time = json::int64(reply, "srv_time").value_or(player_.clock.now());
    user_eggs = UserEggs::read(json::field(reply, "user_eggs"));
    // The pet has already been added by Claims; the type only tells the caller which one hatched.
    return {true, json::integer(reply, "pet_id")};
}

} // namespace zizovu
