#pragma once

#include "client/player/User.h"
#include "core/Clock.h"

#include <nlohmann/json.hpp>

#include <map>
#include <vector>

namespace zizovu {

constexpr int max_power = 5;

struct LevelRecode {
    /// The score booster can leave a half point.
    double score = 0;
    int star = 0;
    int player_times = 0;
    /// How many of the three are written: a level that only fills a hole is [0].
    int length = 1;
};

struct PetRecode {
    int id;
    int type;

    bool operator==(const PetRecode&) const = default;
};

/// The player's progress as it is stored and uploaded. A field that may be absent is optional.
struct UserRecord {
    int money = 0;
    int s_token = 0;
    int power = max_power;
    Time power_time = 0;
    int level = 1;
    /// Level 1 first.
    std::vector<LevelRecode> level_recodes;
    std::vector<int> check_list;
    std::map<int, int> prop_list;
    std::vector<PetRecode> pet_list;
    std::optional<int> select_pet_id;
    std::optional<int> award_index;
    std::optional<int> new_gift;
    std::optional<int> limit_gift;
    /// Counts the changes worth uploading; at login the higher count wins.
    std::int64_t check_index = 0;
    /// The server's time at the last upload from this device.
    Time check_time = 0;
    /// Made on this device and never uploaded.
    bool new_data = false;
    std::optional<int> star;
    std::optional<UserId> user_id;
    // What belongs to this device, and so is never uploaded, and stays through a download or a change of account.

    /// The keys of the paid orders whose goods this record holds, as long as the orders are kept.
    std::vector<std::string> credited_orders;
    /// Requests for goods, or for work that was paid for, that the server has not yet been heard to answer.
    std::vector<Json> claims;
    /// When the daily missions' chest was last opened: the chest's prize and this go in one write.
    std::optional<Time> mission_chest_time;
    /// What a later version of the game may have written.
    Json unknown_fields = Json::object();

    /// A field that is absent or of the wrong type takes its default; that of `power_time` is `now`. The names of the
    /// fields of the wrong type go to `unreadable`, when given.
    static UserRecord read(const Json& object, Time now, std::vector<std::string>* unreadable = nullptr);
    /// A copy from elsewhere, which is taken only if it is a record: an object that holds `level` and `pet_list`, and
    /// of whose fields every one that this build knows reads. Fields that another build added or lacked do not matter.
    /// Nothing for anything else, with the reason in `why`.
    static std::optional<UserRecord> readCopy(const Json& value, Time now, std::string& why);
    Json toJson() const;
    /// As it is uploaded: without what belongs to this device.
    Json toUpload() const;
    /// Takes what belongs to this device from the record that this one replaces.
    void keepDeviceFields(UserRecord& replaced);
};

} // namespace zizovu
