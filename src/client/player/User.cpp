/*
 * Turns a row's icon into a number or a file name, and back into JSON; the number is tried first,
 * so "12" gives 12, and an empty text gives none.
 */
#include "client/player/User.h"

#include <nlohmann/json.hpp>

namespace zizovu {

std::optional<HeadIcon> readIcon(const Json& row)
{
    const auto& icon_id = json::field(row, "icon_id");
    if (const auto number = json::integer(icon_id))
        return *number;
    if (icon_id.is_string() && icon_id != "")
        return icon_id.get<std::string>();
    return std::nullopt;
}

Json toJson(const HeadIcon& icon)
{
    return std::visit([](const auto& value) { return Json(value); }, icon);
}

} // namespace zizovu
