#include "base/services/Channel.h"

#include "core/Json.h"
#include "core/SearchPath.h"

#include <nlohmann/json.hpp>

namespace zizovu {

Channel Channel::read(const SearchPath& paths, const std::optional<std::string>& ch_id)
{
    constexpr auto version_without_file = "2.5";
    const auto file = json::parse(paths.read("ch_id.json").value_or(""));
    return {ch_id.value_or(json::text(file, "ch_id").value_or("")),
            json::text(file, "version").value_or(version_without_file)};
}

} // namespace zizovu
