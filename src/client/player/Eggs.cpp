#include "client/player/Eggs.h"

#include <fmt/format.h>

namespace zizovu {

UserEggs UserEggs::read(const Json& user_eggs)
{
    UserEggs eggs{.lv = json::integer(user_eggs, "lv").value_or(1),
                  .today_open = json::integer(user_eggs, "today_open").value_or(0)};
    for (int number = 1; auto& slot : eggs.slots) {
        const auto prefix = fmt::format("egg_slot_{}_", number++);
        slot = {.type = json::integer(user_eggs, prefix + "type").value_or(0),
                .end_time = json::int64(user_eggs, prefix + "end_time").value_or(0),
                .enable = json::integer(user_eggs, prefix + "enable") == 1};
    }
    return eggs;
}

} // namespace zizovu
