#include "client/player/Pets.h"

#include <array>

namespace zizovu {

std::optional<Pet> Pets::make(int id, int type) const
{
    const auto* data = get_pet_data(type);
    return data ? std::optional(Pet{id, type, data}) : std::nullopt;
}

std::optional<int> Pets::get_random_pet_type(std::optional<int> lv)
{
    constexpr std::array level_weights{60, 25, 10, 5, 0};
    if (!lv)
        lv = static_cast<int>(random_.random_value(level_weights).value_or(0)) + 1;
    std::vector<int> types;
    for (int type = 1; const auto* data = get_pet_data(type); ++type)
        if (data->lv == lv)
            types.push_back(type);
    return types.empty() ? std::nullopt : std::optional(random_.pick(types));
}

} // namespace zizovu
