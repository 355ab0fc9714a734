/*
 * Keeps the day's chain of levels and its chest, with the settings as the place where both outlast
 * a run. `enter` and `get_new_mission_level` fill `list_`, and changes to it are saved at once.
 * `recordWin` and `is_can_reward_mission` work on `list_` as it stands, so one of those two has to
 * run before them. The list and the chest have times of their own in the settings, which decide
 * when a new list or prize is drawn.
 */
#include "client/player/Missions.h"

#include "client/player/Player.h"
#include "core/Calendar.h"

namespace zizovu {
namespace {

constexpr std::string_view list_key = "new_mission_level";
constexpr std::string_view list_time_key = "new_mission_time";
constexpr std::string_view reward_id_key = "new_mission_reward_id";
constexpr std::string_view reward_time_key = "new_mission_reward_time";

constexpr int opening_hour = 6;

} // namespace

MissionGroup MissionGroup::read(const Json& row)
{
    MissionGroup group;
    for (const auto& level : json::list(row, "level_ids"))
        if (const auto id = json::integer(level))
            group.level_ids.push_back(*id);
    return group;
}

MissionReward MissionReward::read(const Json& row)
{
    return {.picture = json::text(row, "picture").value_or(""),
            .pet_type = json::integer(row, "pet_type"),
            .diamonds = json::integer(row, "diamonds").value_or(0)};
}

Missions::Missions(Player& player)
    : player_(player), groups_(player.log, player.paths, "MissionLevel_Sets"),
      rewards_(player.log, player.paths, "MissionReward_Sets")
{
}

bool Missions::isOpenNow() const
{
    return localDate(player_.clock.now()).tm_hour >= opening_hour;
}

bool Missions::wasEverShown() const
{
    return player_.settings.number(list_time_key).has_value();
}

bool Missions::wasShownToday() const
{
    return isToday(list_time_key);
}

bool Missions::isToday(std::string_view time_key) const
{
    const auto time = player_.settings.number(time_key);
    return time && IsToday(*time, player_.clock);
}

const MissionList& Missions::enter()
{
    new_mission = true;
    // The list drawn earlier today is read back, so leaving and entering again keeps its stars and
    // unlocked levels.
    if (wasShownToday())
        return get_new_mission_level();
    drawList();
    // Written after the list, so that a time of today stands for a list that has been stored.
    player_.settings.conf_set(list_time_key, player_.clock.now());
    return list_;
}

const MissionList& Missions::get_new_mission_level()
{
    // Overwrites `list_` with what is stored, so a change that was not saved first would be lost
    // here.
    if (auto stored = readStoredList())
        list_ = std::move(*stored);
    else
        drawList();
    return list_;
}

std::optional<MissionList> Missions::readStoredList() const
{
    const Json stored = json::parse(player_.settings.conf_get(list_key).value_or(""));
    // One bad entry, or a number of entries other than the table's rows, discards the whole list.
    // Stars are brought into range instead: 5 becomes 3.
    if (!stored.is_array() || stored.size() != groups_.rows().size())
        return {};
    MissionList list;
    for (const auto& entry : stored) {
        const auto level_id = json::integer(entry, "level_id");
        const auto status = json::integer(entry, "status");
        if (!level_id || *level_id < 1 || *level_id > highest_level || !status)
            return {};
        const int star = std::clamp(json::integer(entry, "star").value_or(0), 0, max_stars);
        list.push_back({.star = star, .level_id = *level_id, .status = *status});
    }
    return list;
}

void Missions::drawList()
{
    list_.clear();
    for (const auto& group : groups_.rows())
        if (!group.level_ids.empty())
            list_.push_back({.level_id = player_.random.pick(group.level_ids), .status = list_.empty() ? 1 : 0});
    save_new_mission_level();
}

void Missions::save_new_mission_level()
{
    Json stored = Json::array();
    for (const auto& entry : list_)
        stored.push_back({{"star", entry.star}, {"level_id", entry.level_id}, {"status", entry.status}});
    player_.settings.conf_set(list_key, json::dump(stored));
}

void Missions::UpdateMessionLevel(int level_id)
{
    // Unlocks all entries with that id, where `recordWin` takes the first.
    for (auto& entry : list_)
        if (entry.level_id == level_id) {
            entry.status = 1;
            save_new_mission_level();
        }
}

std::optional<int> Missions::position(int level_id)
{
    // Returns before the list is read, which could draw and store a new one.
    if (!new_mission)
        return {};
    const auto& list = get_new_mission_level();
    const auto entry = std::ranges::find(list, level_id, &MissionEntry::level_id);
    return entry == list.end() ? std::nullopt : std::optional(static_cast<int>(entry - list.begin()) + 1);
}

void Missions::recordWin(int level_id, int star)
{
    const auto entry = std::ranges::find(list_, level_id, &MissionEntry::level_id);
    if (entry == list_.end())
        return;
    entry->star = std::max(entry->star, star);
    if (const auto next = std::next(entry); next != list_.end())
        next->status = 1;
    save_new_mission_level();
}

ChestState Missions::is_can_reward_mission() const
{
    // The last entry speaks for the whole chain, as `recordWin` unlocks an entry through the one
    // before it. It has to be unlocked and hold at least one star.
    if (list_.empty() || list_.back().isLocked() || list_.back().star == 0)
        return ChestState::unfinished;
    return wasChestOpenedToday() ? ChestState::opened : ChestState::claimable;
}

bool Missions::wasChestOpenedToday() const
{
    // The record's word counts too: the setting is written after the prize, and a game may die in between.
    const auto in_record = player_.record.missionChestTime();
    return isToday(reward_time_key) || (in_record && IsToday(*in_record, player_.clock));
}

std::optional<MissionReward> Missions::openChest()
{
    if (is_can_reward_mission() != ChestState::claimable)
        return {};
    // The prize is the one drawn for the day that is ending, even past midnight: its time is stored as it opens.
    const auto* drawn = rewards_.row(storedRewardId().value_or(0));
    // Without a valid stored id, `todaysReward` draws a prize and stores its id.
    auto reward = drawn ? *drawn : todaysReward();
    if (reward.pet_type) {
        player_.record.user_create_pet(*reward.pet_type);
        player_.showPetReveal(*reward.pet_type);
    }
    if (reward.diamonds > 0)
        player_.record.user_money_change(reward.diamonds);
    // The prize and the note that the chest is open reach the disk in one write, before the setting does.
    player_.record.noteMissionChest(player_.clock.now());
    player_.record.write();
    record_reward_mission_time();
    return reward;
}

void Missions::record_reward_mission_time()
{
    player_.settings.conf_set(reward_time_key, player_.clock.now());
}

std::optional<int> Missions::storedRewardId() const
{
    const auto id = player_.settings.number(reward_id_key);
    if (!id || *id < 1 || *id > std::ssize(rewards_.rows()))
        return std::nullopt;
    return static_cast<int>(*id);
}

int Missions::get_new_missin_reward_id()
{
    const auto id = storedRewardId();
    if (!id)
        return random_new_missin_reward();
    // Suppose the chest is opened on Monday. For the rest of Monday the time is today's and the id
    // stays. On Tuesday it is not, so the time goes back to 0 and a new prize is drawn. If the
    // chest stays shut, the 0 keeps that prize on Wednesday too.
    if (player_.settings.number(reward_time_key).value_or(0) != 0 && !isToday(reward_time_key)) {
        player_.settings.conf_set(reward_time_key, "0");
        return random_new_missin_reward();
    }
    return *id;
}

int Missions::random_new_missin_reward()
{
    // The lower limit of 1 keeps the range valid for an empty table; `todaysReward` then finds no
    // row and answers with an empty reward.
    const int id = player_.random.integer(1, std::max(static_cast<int>(rewards_.rows().size()), 1));
    player_.settings.conf_set(reward_id_key, id);
    return id;
}

MissionReward Missions::todaysReward()
{
    const auto* reward = rewards_.row(get_new_missin_reward_id());
    return reward ? *reward : MissionReward{};
}

} // namespace zizovu
