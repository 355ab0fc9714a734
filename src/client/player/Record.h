#pragma once

#include "client/player/Pet.h"
#include "client/player/StoredRecord.h"

#include <set>

namespace zizovu {

constexpr Time power_period = 1800;
constexpr int unlimited_power = 1000;
/// Any value under this settings key means that the unlimited-power perk was bought.
constexpr std::string_view unlimited_power_key = "umlimited_power";
/// Set once the value pack was bought.
constexpr std::string_view value_pack_bought_key = "buy_set";
constexpr int highest_level = 85;

/// Doing all three earns an S-ticket.
enum TaskFlag {
    g_user_check_sj20 = 1, ///< Get past level 20.
    g_user_check_sj60,     ///< Hold more than 60 stars.
    g_user_check_sjh,      ///< Upload a head picture.
};

struct Power {
    int points;
    /// 0 when full.
    Time seconds_to_next;

    bool operator==(const Power&) const = default;
};

/// The only way to read and change the player's progress. A spend of more than there is changes nothing and answers
/// false. Some readers are not const: they credit power that fell due, or notice that a task is done.
class Record : public StoredRecord {
public:
    using StoredRecord::StoredRecord;

    /// Starts a new record when `fresh`, or when the file holds none. Unless `fresh`, it then credits what paid orders
    /// still owe: the goods of a game that ended before it could write them.
    void user_load(bool fresh = false);
    /// Takes the server's copy, but for the power, which stays this device's.
    void adopt(UserRecord download);
    /// Stamps the record as uploaded and gives the text to send.
    std::string prepareUpload();

    int user_money_get() const { return data_.money; }
    bool user_money_change(int change);
    int user_s_token_get() const { return data_.s_token; }
    bool user_s_token_change(int change);

    Power user_power_get();
    /// What goes beyond the maximum is lost. False for 0.
    bool user_power_change(int change);

    int user_prop_get(int prop_id) const;
    /// False for 0.
    bool user_prop_change(int prop_id, int change);

    /// The highest unlocked level.
    int user_get_level();
    /// Unlocks the level after the one won; false when that is not progress.
    bool user_set_level(int won_level_id);
    std::optional<LevelRecode> user_get_level_recode(int level_id) const;
    /// The caller passes the best values. Only levels 1 to 85 have results and play counts.
    void user_save_level_recode(int level_id, double score, int star);
    void user_save_level_player_times(int level_id);
    int user_get_level_player_times(int level_id) const;
    int user_star_get();

    /// The next star-milestone reward, counted from 1.
    int user_award_get() const { return std::max(data_.award_index.value_or(1), 1); }
    bool user_award_set(int index);

    /// Answers the new pet's id.
    int user_create_pet(int type);
    bool user_reset_pet_recode(int id, int type);
    bool user_remove_pet(int id);
    /// Marks nothing: the choice is written with the next change, or at exit. False for a pet of a type that the pet
    /// table lacks: such a pet (from another build, or from the server) stays in the record, but never plays.
    bool user_select_pet(int id);
    /// The pet that plays: the chosen one, or failing that the first, of those whose type the pet table knows.
    std::optional<int> user_select_pet_id() const;
    std::optional<PetRecode> user_get_pet_recode(int id) const;
    /// Counted from 1.
    std::optional<PetRecode> user_get_pet_recode_of_index(int index) const;
    int user_get_pet_count() const { return static_cast<int>(data_.pet_list.size()); }
    const std::vector<PetRecode>& pet_list() const { return data_.pet_list; }
    /// That pet, or failing that the one that plays.
    std::optional<Pet> user_get_pet(std::optional<int> id = {}) const;

    bool get_user_check(TaskFlag flag) const;
    /// False when the flag already had that value.
    bool set_user_check(TaskFlag flag, int value);
    /// Sets the flag, and grants the reward if it was the last one missing.
    void completeTask(TaskFlag flag);

    /// Whether the starter pack is still on offer.
    bool user_check_new_gift() const { return data_.new_gift > 0; }
    void user_new_gift_sign();
    /// Whether the time-limited pack is still on offer.
    bool user_check_limit_gift() const { return data_.limit_gift > 0; }
    void user_limit_gift_sign();

    // Paid orders. Their keys stay with this device, as the orders do: no upload carries them, and neither a download
    // nor a change of account forgets them, so that no order is credited twice.

    bool hasCredited(std::string_view order_key) const;
    /// Marks a write, which must take the order's goods along.
    void noteCredited(std::string order_key);
    /// Forgets the orders that are no longer kept; false when there were none.
    bool forgetCreditedBut(const std::set<std::string, std::less<>>& kept);

    // Claims of goods that the server hands over, kept here, so that a claim and its goods change in one write. Like
    // the orders' keys, they stay with this device.

    const std::vector<Json>& claims() const { return data_.claims; }
    /// Marks a write, which the request must wait for.
    void keepClaim(Json claim);
    /// Marks a write, which must take the claim's goods along; false when no claim has that key.
    bool dropClaim(std::string_view key);

    /// When the daily missions' chest was last opened, as far as the record knows.
    std::optional<Time> missionChestTime() const { return data_.mission_chest_time; }
    /// Marks a write, which must take the chest's prize along.
    void noteMissionChest(Time time);

private:
    void startNew();
    /// The player always has a pet to play with.
    void ensurePet();
    bool knowsPet(const PetRecode& pet) const;
    bool changeCurrency(int& balance, int change, std::string_view name);
    /// Fills the holes below it.
    LevelRecode& levelEntry(int level_id);
};

} // namespace zizovu
