/*
 * Converts the player's record between JSON and its struct. `read` takes the known fields out of a
 * copy of the object, so that what remains is carried in `unknown_fields` and written back by
 * `toJson`. It puts defaults where a field cannot be read, while `readCopy` uses the same reading
 * but refuses a copy with an essential field missing or a field of the wrong type. `toUpload` and
 * `keepDeviceFields` handle the same three device fields from opposite sides: left out of what
 * goes up, and carried over when another record comes in.
 */
#include "client/player/UserRecord.h"

#include "core/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

namespace zizovu {
namespace {

/// Hands out an object's fields and keeps those that nobody asked for. Notes the fields that are there but hold no
/// value of their kind.
struct Fields {
    Json rest;
    std::vector<std::string>* unreadable = nullptr;

    Json take(const char* key)
    {
        // Indexing an absent key creates a null, which the erase removes again, so absent and null
        // read alike. A value of the wrong type is removed too and does not end up among the
        // unknown fields.
        auto value = std::move(rest[key]);
        rest.erase(key);
        return value;
    }
    /// `value` came from `key`; the reader got nothing from it unless `read`.
    template <class Value>
    Value noted(const char* key, const Json& value, Value read)
    {
        // For an optional, `!read` means that no value came out, so a readable 0 is not noted.
        if (unreadable && !value.is_null() && !read)
            unreadable->emplace_back(key);
        return read;
    }
    std::optional<int> integer(const char* key)
    {
        const auto value = take(key);
        return noted(key, value, json::integer(value));
    }
    std::optional<std::int64_t> int64(const char* key)
    {
        const auto value = take(key);
        return noted(key, value, json::int64(value));
    }
    /// True or absent.
    bool flag(const char* key)
    {
        const auto value = take(key);
        noted(key, value, value.is_boolean());
        return value == true;
    }
    /// A table that may have been written as an array or as an object.
    Json table(const char* key)
    {
        auto value = take(key);
        noted(key, value, value.is_structured());
        return value;
    }

    /// Early versions wrote entries as objects, with `old_field` among their fields. Such a list is given up.
    Json list(const char* key, const char* old_field = "")
    {
        auto value = table(key);
        // Only the first entry is examined for the old form. An object, such as an empty table
        // written as {}, passes `table` without a note and gives an empty list here.
        return value.is_array() && !value.empty() && !value[0].contains(old_field) ? value : Json::array();
    }
};

std::optional<int> element(const Json& entry, std::size_t index)
{
    return entry.is_array() && index < entry.size() ? json::integer(entry[index]) : std::nullopt;
}

LevelRecode readLevel(const Json& entry)
{
    constexpr int most_stars = 3;
    // A half point stays; what is out of a whole score's range reads as none.
    const double score = element(entry, 0) ? json::number(entry[0]).value_or(0) : 0;
    // `length` remembers how many values the entry had, held between 1 and 3, so that [0] is
    // written back as [0] and not as [0, 0, 0].
    return {.score = score,
            .star = std::clamp(element(entry, 1).value_or(0), 0, most_stars),
            .player_times = element(entry, 2).value_or(0),
            .length = entry.is_array() ? static_cast<int>(std::clamp<std::size_t>(entry.size(), 1, 3)) : 1};
}

/// Written as an object by prop id; an array, prop 1 first, reads as well.
std::map<int, int> readProps(const Json& props)
{
    std::map<int, int> counts;
    if (!props.is_structured())
        return counts;
    for (const auto& [key, value] : props.items()) {
        const auto id = toInteger(key);
        const auto count = json::integer(value);
        // The keys of an array are its indices from 0, hence the shift: [4, 0, 2] gives four of
        // prop 1, none of prop 2 and two of prop 3. The range check comes before the cast and
        // keeps the sum from overflowing.
        if (id && std::in_range<short>(*id) && count)
            counts[static_cast<int>(*id) + (props.is_array() ? 1 : 0)] = *count;
    }
    return counts;
}

} // namespace

UserRecord UserRecord::read(const Json& object, Time now, std::vector<std::string>* unreadable)
{
    Fields fields{object, unreadable};
    UserRecord record{.money = fields.integer("money").value_or(0),
                      .s_token = fields.integer("s_token").value_or(0),
                      .power = std::clamp(fields.integer("power").value_or(max_power), 0, max_power),
                      .power_time = fields.int64("power_time").value_or(now),
                      .level = std::max(fields.integer("level").value_or(1), 1),
                      .prop_list = readProps(fields.table("prop_list")),
                      .select_pet_id = fields.integer("select_pet_id"),
                      .award_index = fields.integer("award_index"),
                      .new_gift = fields.integer("new_gift"),
                      .limit_gift = fields.integer("limit_gift"),
                      .check_index = fields.int64("check_index").value_or(0),
                      .check_time = fields.int64("check_time").value_or(0),
                      .new_data = fields.flag("new_data"),
                      .star = fields.integer("star"),
                      .user_id = fields.int64("user_id")};
    // An entry's place is its level number, so a malformed one still yields a row of defaults;
    // skipping it would shift all later levels.
    for (const auto& entry : fields.list("level_recodes", "score"))
        record.level_recodes.push_back(readLevel(entry));
    // What does not read becomes 0, for the same reason: later flags must keep their positions.
    for (const auto& flag : fields.list("check_list"))
        record.check_list.push_back(json::integer(flag).value_or(0));
    // Pets carry their own id, so an entry without both numbers can be dropped.
    for (const auto& entry : fields.list("pet_list", "id"))
        if (const auto id = element(entry, 0), type = element(entry, 1); id && type)
            record.pet_list.push_back({*id, *type});
    for (const auto& key : fields.list("credited_orders"))
        if (auto text = json::text(key))
            record.credited_orders.push_back(std::move(*text));
    std::ranges::copy_if(fields.list("claims"), std::back_inserter(record.claims), &Json::is_object);
    record.mission_chest_time = fields.int64("mission_chest_time");
    // This must follow the last `take`. Moved further up, it would leave the fields below it
    // nothing to read.
    record.unknown_fields = std::move(fields.rest);
    return record;
}

std::optional<UserRecord> UserRecord::readCopy(const Json& value, Time now, std::string& why)
{
    constexpr std::array identifying{"level", "pet_list"};
    if (!value.is_object()) {
        why = value.is_null() ? "not JSON" : "not an object";
        return std::nullopt;
    }
    // `read` alone would turn an absent level into 1 and absent pets into none, and a foreign
    // object would pass for a beginner's record. A null counts as missing.
    std::vector<std::string> missing;
    for (const auto* key : identifying)
        if (json::field(value, key).is_null())
            missing.emplace_back(key);
    // Whole fields are noted here; an unreadable entry inside a list is dropped or takes a default
    // without a note.
    std::vector<std::string> unreadable;
    auto record = read(value, now, &unreadable);
    // Missing fields are reported ahead of unreadable ones: {"level": 3} gives "without pet_list",
    // and {"level": "x", "pet_list": []} gives "level of the wrong type".
    if (!missing.empty())
        why = fmt::format("without {}", fmt::join(missing, ", "));
    else if (!unreadable.empty())
        why = fmt::format("{} of the wrong type", fmt::join(unreadable, ", "));
    else
        return record;
    return std::nullopt;
}

Json UserRecord::toJson() const
{
    // The unknown fields go in first, so that a known field of the same name overwrites them.
    auto object = unknown_fields;
    object.update({{"money", money},
                   {"s_token", s_token},
                   {"power", power},
                   {"power_time", power_time},
                   {"level", level},
                   {"check_list", check_list},
                   {"check_index", check_index},
                   {"check_time", check_time}});

    auto& levels = object["level_recodes"] = Json::array();
    for (const auto& entry : level_recodes) {
        auto values = Json::array({json::wholeOrReal(entry.score), entry.star, entry.player_times});
        // Cuts the row to its length: a score of 120.5 with 2 stars and 4 plays is [120.5, 2, 4]
        // at length 3, but [120.5] at length 1. Code that sets the stars or the plays must
        // therefore raise `length` as well, or they are lost on writing. A length outside 0 to 3
        // would put the iterator out of bounds.
        values.erase(values.begin() + entry.length, values.end());
        levels.push_back(std::move(values));
    }
    auto& props = object["prop_list"] = Json::object();
    for (const auto& [id, count] : prop_list)
        props[std::to_string(id)] = count;
    auto& pets = object["pet_list"] = Json::array();
    for (const auto& pet : pet_list)
        pets.push_back({pet.id, pet.type});

    // An unset field is left out rather than written as null or 0, so that it is unset again when
    // read.
    const auto writeIfSet = [&object](const char* key, const auto& value) {
        if (value)
            object[key] = *value;
    };
    writeIfSet("select_pet_id", select_pet_id);
    writeIfSet("award_index", award_index);
    writeIfSet("new_gift", new_gift);
    writeIfSet("limit_gift", limit_gift);
    writeIfSet("star", star);
    writeIfSet("user_id", user_id);
    // Absent reads as false, so only true needs writing.
    if (new_data)
        object["new_data"] = true;
    if (!credited_orders.empty())
        object["credited_orders"] = credited_orders;
    if (!claims.empty())
        object["claims"] = claims;
    writeIfSet("mission_chest_time", mission_chest_time);
    return object;
}

Json UserRecord::toUpload() const
{
    auto object = toJson();
    // Everything that `toJson` writes is uploaded unless its key stands here. A new device field
    // has to be added to this list and to `keepDeviceFields`.
    for (const auto* key : {"credited_orders", "claims", "mission_chest_time"})
        object.erase(key);
    return object;
}

void UserRecord::keepDeviceFields(UserRecord& replaced)
{
    // Whatever this record held in these fields is overwritten. The lists are moved, so `replaced`
    // must not be written or used for them afterwards.
    credited_orders = std::move(replaced.credited_orders);
    claims = std::move(replaced.claims);
    mission_chest_time = replaced.mission_chest_time;
}

} // namespace zizovu
