/*
 * Parses award strings into items, then credits them to the player's record or describes them by
 * name and value. Text passes through get_award_str_array and get_award_item_data, and the grant,
 * name and value methods branch on the resulting item: listed goods come from one fixed table,
 * pets from the player's pets, and an unknown item grants nothing and is worth 0. No method here
 * calls the record's write(); Claims::settle, for one, does so after its grant.
 */
#include "client/player/Awards.h"

#include "client/player/Player.h"
#include "core/Text.h"

#include <algorithm>
#include <array>
#include <limits>

namespace zizovu {
namespace {

using enum AwardCategory;

/// As the count of a random pet, this asks for a rare one.
constexpr int rare_pet_count = 1000;
constexpr int rare_pet_level = 4;
constexpr int random_pet_value = 50;
// Index 0 is level 1, so a level 3 pet is worth 300.
constexpr std::array pet_values_by_level{75, 150, 300, 600, 1200};

struct Goods {
    AwardCategory id;
    int type;
    std::string_view name;
    int value;
};

constexpr Goods all_goods[] = {
    {resource, award_power, "体力", 20}, {resource, award_money, "宝石", 1}, {resource, award_s_token, "S劵", 0},
    {prop, 1, "道具(锤子)", 20},         {prop, 2, "道具(大锤子)", 40},      {prop, 3, "道具(同色瓶)", 15},
    {prop, 4, "道具(计时器)", 15},       {prop, 5, "道具(颜色刷)", 15},      {prop, 6, "道具(十字火箭)", 20},
};

// Null for pets and unknown items, which callers take to mean that it is neither a resource nor a
// listed prop. The pointer leads into a static table and stays valid.
const Goods* findGoods(const AwardItem& item)
{
    for (const auto& goods : all_goods)
        if (goods.id == item.id && goods.type == item.type)
            return &goods;
    return nullptr;
}

} // namespace

std::vector<std::string> get_award_str_array(std::string_view award_str)
{
    return award_str.empty() ? std::vector<std::string>{} : split(award_str, ';');
}

AwardItem get_award_item_data(std::string_view item_text)
{
    auto parts = split(item_text, '_');
    // Guarantees three fields, so that number(2) may be read for "1_2"; fields after the third are
    // dropped.
    parts.resize(3);
    const auto number = [&parts](int index) { return json::integer(Json(parts[index])); };
    const auto category = static_cast<AwardCategory>(number(0).value_or(0));
    const auto type = number(1);
    // An unreadable type has to make the item unknown: it falls back to 0, which for a pet would
    // mean a random one.
    const bool known = type && category >= resource && category <= pet;
    return {known ? category : unknown, type.value_or(0), number(2).value_or(1)};
}

std::vector<AwardItem> awardItems(std::string_view award_str)
{
    std::vector<AwardItem> items;
    for (const auto& text : get_award_str_array(award_str))
        items.push_back(get_award_item_data(text));
    return items;
}

double Awards::set_award_strs(std::string_view award_str)
{
    double longest = 0;
    // The longest counts, not the sum: two random pets answer 4 seconds, not 8.
    for (const auto& item : awardItems(award_str))
        longest = std::max(longest, receive_award_item(item));
    return longest;
}

double Awards::receive_award_item(const AwardItem& item)
{
    if (item.id == pet)
        return receivePet(item);
    // Only listed goods get past this, so the last branch below can only meet S-tokens.
    if (!findGoods(item))
        return 0;
    auto& record = player_.record;
    if (item.id == prop)
        record.user_prop_change(item.type, item.num);
    else if (item.type == award_power)
        record.user_power_change(item.num);
    else if (item.type == award_money)
        record.user_money_change(item.num);
    else
        record.user_s_token_change(item.num);
    return 0;
}

double Awards::receivePet(const AwardItem& item)
{
    if (item.type != award_random_pet) {
        if (item.type > 0)
            player_.record.user_create_pet(item.type);
        return 0;
    }
    // "3_0_1000" asks for a level 4 pet; with another count the level is left open.
    const auto type =
        player_.pets.get_random_pet_type(item.num == rare_pet_count ? std::optional(rare_pet_level) : std::nullopt);
    if (!type)
        return 0;
    player_.record.user_create_pet(*type);
    player_.showPetReveal(*type);
    return pet_reveal_seconds;
}

std::string Awards::get_award_name(const AwardItem& item) const
{
    std::string name = "神秘的东东";
    if (const auto* goods = findGoods(item))
        name = goods->name;
    else if (item.id == pet && item.type == award_random_pet)
        name = "随机宠物";
    else if (const auto* data = item.id == pet ? player_.pets.get_pet_data(item.type) : nullptr)
        name = fmt::format("宠物({})", data->name);
    return fmt::format("{}x{}", name, item.num);
}

std::string Awards::get_award_names(std::string_view award_str) const
{
    std::string names;
    for (const auto& item : awardItems(award_str))
        names += get_award_name(item) + ' ';
    return names;
}

int Awards::get_award_money(const AwardItem& item) const
{
    // Multiplied in 64 bits, then capped: 200000000 items at 20 make 4000000000, which is returned
    // as 2147483647.
    if (const auto* goods = findGoods(item))
        return static_cast<int>(
            std::min<std::int64_t>(std::int64_t{goods->value} * item.num, std::numeric_limits<int>::max()));
    if (item.id != pet)
        return 0;
    // The count is no multiplier here, since it may be the mark for a rare pet.
    if (item.type == award_random_pet)
        return random_pet_value;
    const auto* data = player_.pets.get_pet_data(item.type);
    // Level 5 gives 1200; level 6, level 0 or a pet without data gives 0.
    return data && data->lv >= 1 && data->lv <= std::ssize(pet_values_by_level) ? pet_values_by_level[data->lv - 1] : 0;
}

} // namespace zizovu
