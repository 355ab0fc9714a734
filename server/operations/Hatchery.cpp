/*
 * Runs a player's egg slots: eggs ripen with time, can be raised to a higher type or hatched into
 * a pet, and are replaced by a fresh egg after hatching. Each operation first builds a Hatchery,
 * whose constructor resets the daily counter and fills newly opened slots, so later steps work on
 * current rows. The operation then checks the chosen egg, writes the change through the Hatchery
 * and ends with reply(), which reads everything back from the database.
 */
#include "core/Calendar.h"
#include "server/Chance.h"
#include "server/EggTables.h"
#include "server/operations/Operations.h"

#include <fmt/format.h>

namespace zizovu::server {
namespace {

/// The player's level from which each slot is open.
constexpr std::array slot_levels = {0, 20, 40, 60};
constexpr int slot_count = slot_levels.size();
constexpr int first_egg_type = 1;

struct Egg {
    // Counted from 1 to slot_count, while slot_levels is indexed from 0.
    int slot;
    int type;
    // The egg is ripe as soon as the current time reaches this value.
    Time end_time;
};

/// The calling player's hatchery, brought up to the present day and the player's level.
class Hatchery {
public:
    explicit Hatchery(const Call& call) : call_(call), db_(call.db), user_(call.user())
    {
        // A day or an egg's ripening beyond its own span from now was set while the clock ran ahead: kept, it would
        // hold the hatchery up until then.
        const auto today = get_today_time(call.now);
        // The first call creates the row. Later calls on the same day fail the WHERE and leave
        // today_open alone; a new day sets it to 0.
        db_.run("INSERT INTO hatcheries (user_id, day) VALUES (?1, ?2) "
                "ON CONFLICT DO UPDATE SET today_open = 0, day = ?2 WHERE day < ?2 OR day > ?3",
                {user_, today, nextMidnight(today)});
        const auto level = db_.number("SELECT level FROM users WHERE user_id = ?", {user_});
        for (int slot = 1; slot <= slot_count; ++slot) {
            const auto egg = eggIn(slot);
            // Slot 2 opens at level 20, slot_levels[1]. Only an empty slot is filled, so an egg
            // stays even if the player's level drops later.
            if (!egg && level >= slot_levels[slot - 1])
                lay(slot, first_egg_type);
            else if (egg && egg->type >= first_egg_type && egg->type <= call.egg_tables.topType() &&
                     egg->end_time > call.now + call.egg_tables.ripe_need_time(egg->type))
                lay(slot, egg->type);
        }
    }

    /// The egg in the slot that the request names.
    Egg chosenEgg() const
    {
        const auto egg = eggIn(static_cast<int>(call_.request.number("slot", 1, slot_count)));
        if (!egg)
            throw Refusal("通过对应关卡就可以开启哦");
        return *egg;
    }

    /// Puts a fresh egg in the place of the slot's old one.
    void lay(int slot, int type) { store({slot, type, call_.now + call_.egg_tables.ripe_need_time(type)}); }

    void store(const Egg& egg)
    {
        db_.run("REPLACE INTO eggs VALUES (?, ?, ?, ?)", {user_, egg.slot, egg.type, egg.end_time});
    }

    // Test and increment are one statement, so the count cannot pass the limit. With a limit of 3,
    // the third hatch raises 2 to 3 and the fourth changes no row and is refused.
    void countHatch()
    {
        const int lv = counters().at("lv");
        if (!db_.run("UPDATE hatcheries SET today_open = today_open + 1 WHERE user_id = ? AND today_open < ?",
                     {user_, call_.egg_tables.can_open_times(lv)}))
            throw Refusal("今天孵化已达上限");
    }

    void raiseLevel()
    {
        if (!db_.run("UPDATE hatcheries SET lv = lv + 1 WHERE user_id = ? AND lv < ?",
                     {user_, call_.egg_tables.topLevel()}))
            throw Refusal("已达到最高级别，不能再升级");
    }

    // A closed slot is still reported, with enable 0, the first type and end_time 0, so the reply
    // has the same keys for every player.
    Json reply() const
    {
        auto user_eggs = counters();
        for (int slot = 1; slot <= slot_count; ++slot) {
            const auto egg = eggIn(slot);
            const auto key = fmt::format("egg_slot_{}_", slot);
            user_eggs[key + "enable"] = egg ? 1 : 0;
            user_eggs[key + "type"] = egg ? egg->type : first_egg_type;
            user_eggs[key + "end_time"] = egg ? egg->end_time : 0;
        }
        return {{"srv_time", call_.now}, {"user_eggs", std::move(user_eggs)}};
    }

private:
    // The constructor has made sure that this row exists.
    Json counters() const { return db_.row("SELECT lv, today_open FROM hatcheries WHERE user_id = ?", {user_}); }

    std::optional<Egg> eggIn(int slot) const
    {
        const auto row = db_.row("SELECT type, end_time FROM eggs WHERE user_id = ? AND slot = ?", {user_, slot});
        if (row.is_null())
            return std::nullopt;
        return Egg{slot, row.at("type"), row.at("end_time")};
    }

    // Held by reference, so a Hatchery must not outlive its Call.
    const Call& call_;
    Database& db_;
    UserId user_;
};

Json get_user_eggs_data(const Call& call)
{
    return Hatchery(call).reply();
}

Json lv_up_egg(const Call& call)
{
    Hatchery hatchery(call);
    const auto egg = hatchery.chosenEgg();
    if (egg.type >= call.egg_tables.topType())
        throw Refusal("蛋蛋已是最高级，不能再升级了");
    if (egg.end_time > call.now)
        throw Refusal("蛋蛋没有成熟，不能升级");
    // The higher egg starts its whole ripening time anew: a ripe egg of type 2 becomes an unripe
    // one of type 3.
    hatchery.lay(egg.slot, egg.type + 1);
    return hatchery.reply();
}

/// An egg that has ripened meanwhile is no reason to refuse: the player has paid already.
Json acc_egg(const Call& call)
{
    Hatchery hatchery(call);
    auto egg = hatchery.chosenEgg();
    // An unripe egg ends now, which already counts as ripe; a ripe one keeps its earlier time.
    egg.end_time = std::min(egg.end_time, call.now);
    hatchery.store(egg);
    return hatchery.reply();
}

Json open_egg(const Call& call)
{
    Hatchery hatchery(call);
    const auto egg = hatchery.chosenEgg();
    if (egg.end_time > call.now)
        throw Refusal("蛋蛋没有成熟，不能孵化");
    // The daily limit is checked before the egg is replaced, so a refusal comes before the egg is
    // touched.
    hatchery.countHatch();
    hatchery.lay(egg.slot, first_egg_type);
    auto reply = hatchery.reply();
    // egg is a copy taken before the slot was refilled, so the draw uses the hatched egg's type
    // and not the fresh one's.
    reply["pet_id"] = call.egg_tables.drawPet(egg.type, call.chance.odds());
    return reply;
}

Json egg_lv_up(const Call& call)
{
    Hatchery hatchery(call);
    hatchery.raiseLevel();
    return hatchery.reply();
}

} // namespace

Operations hatcheryOperations()
{
    return {{"get_user_eggs_data", get_user_eggs_data},
            {"lv_up_egg", lv_up_egg},
            {"acc_egg", acc_egg},
            {"open_egg", open_egg},
            {"egg_lv_up", egg_lv_up}};
}

} // namespace zizovu::server
