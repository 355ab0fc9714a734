/*
 * Applies the game's rules to the player's stored progress: each change is checked against the
 * held data, made in memory and marked through user_save. Currencies, levels, pets, tasks and
 * gifts are marked for upload, whereas power, props, paid orders and claims mark only a write on
 * this device. user_load or adopt puts a whole record in place, and both then make sure that a
 * playable pet exists. Reading the level or the stars can complete a task, and the last of the
 * three tasks grants the reward.
 */
#include "client/player/Record.h"

#include "client/player/Player.h"
#include "core/Math.h"

#include <algorithm>
#include <limits>

namespace zizovu {
namespace {

constexpr int first_pet_type = 1;
constexpr int task_level = 20;
constexpr int task_stars = 60;
constexpr std::string_view task_reward = "1_3_1";

// A spend that would end below zero leaves the balance alone: 50 with a change of -60 is refused,
// with -50 it becomes 0. Income is never refused, and the saturated sum keeps a huge one from
// wrapping round to a negative balance.
bool changeBalance(int& balance, int change)
{
    const int sum = saturatedSum(balance, change);
    if (change < 0 && sum < 0)
        return false;
    balance = sum;
    return true;
}

bool isMapLevel(int level_id)
{
    return level_id >= 1 && level_id <= highest_level;
}

} // namespace

// Paid orders are credited last, because their goods go into the record that was just put in
// place.
void Record::user_load(bool fresh)
{
    if (auto stored = fresh ? std::nullopt : readFile())
        replace(std::move(*stored));
    else
        startNew();
    ensurePet();
    player_.log.cclog("user: %s", json::dump(data_.toJson()));
    if (!fresh)
        player_.purchases.creditKeptOrders();
}

void Record::startNew()
{
    UserRecord fresh{.power_time = player_.clock.now(), .new_gift = 1, .limit_gift = 1, .new_data = true};
    // The device's fields must be copied before replace, which overwrites the data_ they come
    // from.
    fresh.keepDeviceFields(data_);
    replace(std::move(fresh));
    user_save(Mark::upload, "new_gift");
    user_save(Mark::upload, "limit_gift");
}

void Record::ensurePet()
{
    for (const auto& pet : data_.pet_list)
        if (!knowsPet(pet))
            player_.log.cclog("pet %d is of type %d, which the pet table lacks: it is kept, and never plays", pet.id,
                              pet.type);
    // This asks for a pet that can play, not for any pet, so a list that holds only unknown types
    // gets a new one as well.
    if (!user_select_pet_id())
        user_create_pet(first_pet_type);
}

bool Record::knowsPet(const PetRecode& pet) const
{
    return player_.pets.get_pet_data(pet.type) != nullptr;
}

void Record::adopt(UserRecord download)
{
    // Both copies read the current record and so must come before replace. Afterwards only a write
    // is marked, unless ensurePet had to add a pet, which marks an upload.
    download.power = data_.power;
    download.keepDeviceFields(data_);
    replace(std::move(download));
    ensurePet();
    player_.log.cclog("download: %s", json::dump(data_.toJson()));
    user_save(Mark::write, "download");
}

std::string Record::prepareUpload()
{
    // The first upload of a new record goes out without a fresh check_time; the exchange clears
    // the mark, so later ones are stamped with the server's time.
    if (!std::exchange(data_.new_data, false))
        data_.check_time = player_.server_clock.get_server_time();
    data_.user_id.reset();
    // Counting the stars may complete a task and change the record, so it has to happen before the
    // text is made.
    data_.star = user_star_get();
    return json::dump(data_.toUpload());
}

bool Record::user_money_change(int change)
{
    return changeCurrency(data_.money, change, "money");
}

bool Record::user_s_token_change(int change)
{
    return changeCurrency(data_.s_token, change, "s_token");
}

bool Record::changeCurrency(int& balance, int change, std::string_view name)
{
    // Unlike power and props, a change of 0 succeeds here, without a save, so that something
    // priced at 0 can still be bought.
    if (change == 0)
        return true;
    if (!changeBalance(balance, change))
        return false;
    player_.log.cclog("%s change %d", name, change);
    user_save(Mark::upload, name);
    return true;
}

// Power grows by reckoning, not by a timer: each read credits the whole periods that have passed
// since power_time.
Power Record::user_power_get()
{
    if (player_.settings.conf_get(unlimited_power_key))
        return {unlimited_power, 0};
    const Time now = player_.clock.now();
    if (data_.power_time > now + power_period) {
        // Set while the clock ran ahead: kept, it would hold the next point back for as long.
        player_.log.cclog("power_time %d lies beyond the next point from now %d: the clock starts now",
                          data_.power_time, now);
        data_.power_time = now;
        user_save(Mark::write, "power");
    }
    // Only whole periods move the clock, so the started one is not lost. With power_time 1000, now
    // 5000 and two or more points missing, 4000 / 1800 credits 2 points, power_time becomes 4600
    // and the next point is 1400 seconds away.
    if (const Time due = (now - data_.power_time) / power_period; due > 0 && data_.power < max_power) {
        data_.power_time += due * power_period;
        data_.power = static_cast<int>(std::min<Time>(data_.power + due, max_power));
        user_save(Mark::write, "power");
    }
    return {data_.power, data_.power < max_power ? power_period - (now - data_.power_time) : 0};
}

bool Record::user_power_change(int change)
{
    if (change == 0)
        return false;
    // The read credits the points that are due, so that the change starts from the current
    // balance.
    const int power = user_power_get().points;
    const bool leaves_full = change < 0 && power >= max_power;
    const bool fills = change > 0 && change >= max_power - power;
    // The clock stands still while power is full. Without a restart, a point spent from a full
    // balance after 10000 idle seconds would come back at the next read, since five periods would
    // seem due.
    if (leaves_full || fills)
        data_.power_time = player_.clock.now();
    user_save(Mark::write, "power");
    // A gain is cut to what is missing: with 2 points missing, a change of 5 adds 2.
    return changeBalance(data_.power, fills ? max_power - data_.power : change);
}

int Record::user_prop_get(int prop_id) const
{
    const auto found = data_.prop_list.find(prop_id);
    return found == data_.prop_list.end() ? 0 : found->second;
}

bool Record::user_prop_change(int prop_id, int change)
{
    // The change is tried on a copy, so a refused spend leaves no entry of 0 behind.
    int count = user_prop_get(prop_id);
    if (change == 0 || !changeBalance(count, change))
        return false;
    data_.prop_list[prop_id] = count;
    user_save(Mark::write, "prop");
    return true;
}

int Record::user_get_level()
{
    // Level 21 is the first to complete the task. Checking at every read also catches a level that
    // came with a loaded or downloaded record.
    if (data_.level > task_level)
        completeTask(g_user_check_sj20);
    return std::min(data_.level, highest_level);
}

bool Record::user_set_level(int won_level_id)
{
    // At level 12, winning 12 unlocks 13, while winning 11 again is refused. The cap below keeps
    // level 85 from unlocking an 86th.
    if (won_level_id > highest_level || won_level_id < data_.level)
        return false;
    data_.level = std::min(won_level_id + 1, highest_level);
    user_save(Mark::upload, "level");
    return true;
}

std::optional<LevelRecode> Record::user_get_level_recode(int level_id) const
{
    if (level_id < 1 || level_id > std::ssize(data_.level_recodes))
        return std::nullopt;
    return data_.level_recodes[level_id - 1];
}

void Record::user_save_level_recode(int level_id, double score, int star)
{
    if (!isMapLevel(level_id))
        return;
    auto& entry = levelEntry(level_id);
    // A new result keeps the play count, and length never drops here, so an entry that
    // user_save_level_player_times raised to 3 stays at 3.
    entry = {score, star, entry.player_times, std::max(entry.length, 2)};
    user_save(Mark::upload, "level result");
}

void Record::user_save_level_player_times(int level_id)
{
    if (!isMapLevel(level_id))
        return;
    auto& entry = levelEntry(level_id);
    entry = {entry.score, entry.star, saturatedSum(entry.player_times, 1), 3};
    user_save(Mark::upload, "play count");
}

int Record::user_get_level_player_times(int level_id) const
{
    return user_get_level_recode(level_id).value_or(LevelRecode{}).player_times;
}

// Callers check isMapLevel first: level 0 would index before the start, and a huge id would grow
// the list without bound. With 3 entries, asking for level 5 adds default ones for 4 and 5. The
// resize may move the entries, so older references must not be used afterwards.
LevelRecode& Record::levelEntry(int level_id)
{
    if (std::ssize(data_.level_recodes) < level_id)
        data_.level_recodes.resize(level_id);
    return data_.level_recodes[level_id - 1];
}

int Record::user_star_get()
{
    int stars = 0;
    // Only unlocked levels count; a result stored above the current level adds nothing.
    for (int level_id = user_get_level(); level_id >= 1; --level_id)
        stars += user_get_level_recode(level_id).value_or(LevelRecode{}).star;
    if (stars > task_stars)
        completeTask(g_user_check_sj60);
    return stars;
}

bool Record::user_award_set(int index)
{
    // Compared with the effective index, so setting 1 where none is stored changes nothing.
    if (index == user_award_get())
        return false;
    data_.award_index = index;
    user_save(Mark::upload, "award index");
    return true;
}

int Record::user_create_pet(int type)
{
    int id = 1;
    // One above the highest id in use, not the list's size, which could repeat an id after a
    // removal: ids 1 and 4 give 5, and an empty list gives 1.
    for (const auto& pet : data_.pet_list)
        id = std::max(id, saturatedSum(pet.id, 1));
    data_.pet_list.push_back({id, type});
    player_.reminders.set_user_remind(Reminder::new_pet);
    user_save(Mark::upload, "new pet");
    return id;
}

bool Record::user_reset_pet_recode(int id, int type)
{
    const auto pet = std::ranges::find(data_.pet_list, id, &PetRecode::id);
    if (pet == data_.pet_list.end())
        return false;
    // The id stays the same, so a chosen pet remains chosen.
    pet->type = type;
    player_.reminders.set_user_remind(Reminder::new_pet);
    user_save(Mark::upload, "pet type");
    return true;
}

bool Record::user_remove_pet(int id)
{
    const auto pet = std::ranges::find(data_.pet_list, id, &PetRecode::id);
    if (pet == data_.pet_list.end())
        return false;
    data_.pet_list.erase(pet);
    if (data_.select_pet_id == id)
        data_.select_pet_id.reset();
    user_save(Mark::upload, "pet removed");
    return true;
}

bool Record::user_select_pet(int id)
{
    const auto pet = user_get_pet_recode(id);
    if (!pet || !knowsPet(*pet))
        return false;
    data_.select_pet_id = id;
    return true;
}

// A chosen pet of an unknown type is passed over, but select_pet_id itself is kept.
std::optional<int> Record::user_select_pet_id() const
{
    const auto chosen = data_.select_pet_id ? user_get_pet_recode(*data_.select_pet_id) : std::nullopt;
    if (chosen && knowsPet(*chosen))
        return chosen->id;
    const auto first = std::ranges::find_if(data_.pet_list, [this](const PetRecode& pet) { return knowsPet(pet); });
    return first == data_.pet_list.end() ? std::nullopt : std::optional(first->id);
}

std::optional<PetRecode> Record::user_get_pet_recode(int id) const
{
    const auto pet = std::ranges::find(data_.pet_list, id, &PetRecode::id);
    return pet == data_.pet_list.end() ? std::nullopt : std::optional(*pet);
}

std::optional<PetRecode> Record::user_get_pet_recode_of_index(int index) const
{
    if (index < 1 || index > user_get_pet_count())
        return std::nullopt;
    return data_.pet_list[index - 1];
}

std::optional<Pet> Record::user_get_pet(std::optional<int> id) const
{
    const auto asked = id ? user_get_pet_recode(*id) : std::nullopt;
    const auto active = user_select_pet_id();
    const auto pet = asked && knowsPet(*asked) ? asked : active ? user_get_pet_recode(*active) : std::nullopt;
    return pet ? player_.pets.make(pet->id, pet->type) : std::nullopt;
}

bool Record::get_user_check(TaskFlag flag) const
{
    return flag <= std::ssize(data_.check_list) && data_.check_list[flag - 1] > 0;
}

bool Record::set_user_check(TaskFlag flag, int value)
{
    auto& flags = data_.check_list;
    // Flag n lives at position n - 1. A flag beyond the end counts as changed whatever the value,
    // as the list grows to hold it.
    if (std::ssize(flags) < flag)
        flags.resize(flag);
    else if (flags[flag - 1] == value)
        return false;
    flags[flag - 1] = value;
    user_save(Mark::upload, "task");
    return true;
}

void Record::completeTask(TaskFlag flag)
{
    // This early return makes the reward a single grant, although the level and star readers call
    // here again and again.
    if (get_user_check(flag))
        return;
    set_user_check(flag, 1);
    if (get_user_check(g_user_check_sj20) && get_user_check(g_user_check_sj60) && get_user_check(g_user_check_sjh))
        player_.awards.set_award_strs(task_reward);
}

void Record::user_new_gift_sign()
{
    // An empty value compares as not greater than 0, which ends the offer.
    data_.new_gift.reset();
    user_save(Mark::upload, "new_gift");
}

void Record::user_limit_gift_sign()
{
    data_.limit_gift.reset();
    user_save(Mark::upload, "limit_gift");
}

bool Record::hasCredited(std::string_view order_key) const
{
    return std::find(data_.credited_orders.begin(), data_.credited_orders.end(), order_key) !=
           data_.credited_orders.end();
}

// Duplicates are not looked for here, so hasCredited has to be asked first.
void Record::noteCredited(std::string order_key)
{
    data_.credited_orders.push_back(std::move(order_key));
    user_save(Mark::write, "paid order");
}

bool Record::forgetCreditedBut(const std::set<std::string, std::less<>>& kept)
{
    if (std::erase_if(data_.credited_orders, [&kept](const std::string& key) { return !kept.contains(key); }) == 0)
        return false;
    user_save(Mark::write, "acknowledged orders");
    return true;
}

void Record::keepClaim(Json claim)
{
    data_.claims.push_back(std::move(claim));
    user_save(Mark::write, "claim");
}

bool Record::dropClaim(std::string_view key)
{
    if (std::erase_if(data_.claims, [key](const Json& claim) { return json::text(claim, "key") == key; }) == 0)
        return false;
    user_save(Mark::write, "settled claim");
    return true;
}

void Record::noteMissionChest(Time time)
{
    data_.mission_chest_time = time;
    user_save(Mark::write, "mission chest");
}

} // namespace zizovu
