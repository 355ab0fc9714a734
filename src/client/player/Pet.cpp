#include "client/player/Pet.h"

#include <fmt/format.h>

namespace zizovu {

PetData PetData::read(const Json& row)
{
    constexpr int gift_slots = 3;
    PetData data{.name = json::text(row, "name").value_or(""),
                 .img = json::text(row, "img").value_or(""),
                 .lv = json::integer(row, "lv").value_or(1),
                 .next_exp = json::integer(row, "next_exp").value_or(0),
                 .upgrade_id = json::integer(row, "upgrade_id").value_or(0)};
    for (int slot = 1; slot <= gift_slots; ++slot) {
        const int type = json::integer(row, fmt::format("gift_type_{:02}", slot)).value_or(0);
        const double num = json::number(row, fmt::format("gift_num_{:02}", slot)).value_or(0);
        if (type >= gift_type_step && type <= gift_type_score)
            data.gifts.push_back({static_cast<GiftType>(type), num});
    }
    return data;
}

double PetData::gift(GiftType type) const
{
    double amount = 0;
    for (const auto& gift : gifts)
        if (gift.type == type)
            amount = gift.num;
    return amount;
}

} // namespace zizovu
