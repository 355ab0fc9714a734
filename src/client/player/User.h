#pragma once

#include "core/Json.h"

#include <variant>

namespace zizovu {

using UserId = std::int64_t;

/// The number of a drawn head, or the file name of an uploaded picture.
using HeadIcon = std::variant<int, std::string>;

/// A row's "icon_id". A text that spells a number is that number.
std::optional<HeadIcon> readIcon(const Json& row);
Json toJson(const HeadIcon& icon);

} // namespace zizovu
