#include "client/player/PetTrade.h"

#include "client/player/Player.h"

#include <fmt/printf.h>

#include <algorithm>

namespace zizovu {
namespace {

constexpr std::array pet_sale_prices{15, 30, 60, 120, 240};
constexpr std::array compound_percents{40, 20, 10, 5};

std::optional<int> ofPetLevel(std::span<const int> values, const Pet& pet)
{
    const int lv = pet.get_lv();
    return lv >= 1 && lv <= std::ssize(values) ? std::optional(values[lv - 1]) : std::nullopt;
}

} // namespace

std::vector<Pet> ownPets(const Player& player)
{
    std::vector<Pet> pets;
    for (const auto& recode : player.record.pet_list())
        if (const auto pet = player.pets.make(recode.id, recode.type))
            pets.push_back(*pet);
    std::ranges::sort(pets, {}, [](const Pet& pet) { return std::tuple(-pet.get_lv(), -pet.type, pet.id); });
    return pets;
}

std::optional<Pet> ownPet(const Player& player, std::optional<int> id)
{
    const auto recode = id ? player.record.user_get_pet_recode(*id) : std::nullopt;
    return recode ? player.pets.make(recode->id, recode->type) : std::nullopt;
}

std::optional<int> salePrice(const Pet& pet)
{
    return ofPetLevel(pet_sale_prices, pet);
}

bool sellPet(Player& player, int id)
{
    const auto pet = ownPet(player, id);
    const auto price = pet ? salePrice(*pet) : std::nullopt;
    if (!price || id == player.record.user_select_pet_id())
        return false;
    player.record.user_money_change(*price);
    player.record.user_remove_pet(id);
    player.analytics.setEvent("pet_sell", "1");
    return true;
}

std::optional<int> compoundPets(Player& player, const Pet& aim, const Pet& other)
{
    std::optional<int> new_type;
    if (player.random.random_check(ofPetLevel(compound_percents, aim).value_or(0), 100))
        new_type = player.pets.get_random_pet_type(aim.get_lv() + 1);
    if (new_type)
        player.record.user_reset_pet_recode(aim.id, *new_type);
    player.analytics.setEvent(
        "pet_compound", fmt::sprintf("lv:%d,a:%d,b:%d,t:%d", aim.get_lv(), aim.type, other.type, new_type.value_or(0)));
    player.record.user_remove_pet(other.id);
    return new_type;
}

} // namespace zizovu
