#pragma once

#include "base/services/Table.h"
#include "core/Clock.h"

namespace zizovu {

class Player;

/// One level of the day's chain.
struct MissionEntry {
    int star = 0;
    int level_id = 0;
    int status = 0; ///< 1 playable, 0 locked.

    bool isLocked() const { return status <= 0; }
    bool operator==(const MissionEntry&) const = default;
};
using MissionList = std::vector<MissionEntry>;

/// A row of MissionLevel_Sets: the levels of which one is drawn for that place in the chain.
struct MissionGroup {
    std::vector<int> level_ids;

    static MissionGroup read(const Json& row);
};

/// A row of MissionReward_Sets: a pet or diamonds.
struct MissionReward {
    std::string picture;
    std::optional<int> pet_type;
    int diamonds = 0;

    static MissionReward read(const Json& row);
};

enum class ChestState { unfinished, claimable, opened };

/// The daily chain of levels and the chest at its end, kept in the settings.
class Missions {
public:
    explicit Missions(Player& player);

    /// Mission mode: the map shows the chain, and a win counts for the chain in place of the level's record.
    bool new_mission = false;

    /// Missions are on offer from 06:00 until midnight.
    bool isOpenNow() const;
    /// Whether the chain was ever shown, and whether it was today.
    bool wasEverShown() const;
    bool wasShownToday() const;

    /// Enters mission mode. The first time on any day, that draws a new list.
    const MissionList& enter();

    /// Makes the stored list the current one, whatever its date. One that is absent or unreadable is drawn anew.
    const MissionList& get_new_mission_level();
    void save_new_mission_level();
    /// Makes that level playable.
    void UpdateMessionLevel(int level_id);

    /// The level's place in the chain, from 1. None outside mission mode and for a level that is not in the list.
    std::optional<int> position(int level_id);
    /// Raises the entry's stars, unlocks the entry after it and stores the list.
    void recordWin(int level_id, int star);

    /// `unfinished` too while no list is current.
    ChestState is_can_reward_mission() const;
    /// Grants the day's prize at once and reveals a pet; the flight of diamonds is the caller's. None unless the chest
    /// is claimable.
    std::optional<MissionReward> openChest();
    void record_reward_mission_time();

    /// The prize stays until a day after the one on which the chest was opened.
    int get_new_missin_reward_id();
    int random_new_missin_reward();
    MissionReward todaysReward();

private:
    /// The prize drawn last, whatever day that was; none when it is not one of the table's.
    std::optional<int> storedRewardId() const;
    void drawList();
    std::optional<MissionList> readStoredList() const;
    bool isToday(std::string_view time_key) const;
    bool wasChestOpenedToday() const;

    Player& player_;
    Table<MissionGroup> groups_;
    Table<MissionReward> rewards_;
    MissionList list_;
};

} // namespace zizovu
