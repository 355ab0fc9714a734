#include "server/Config.h"
#include "server/operations/Operations.h"

#include <fmt/format.h>

namespace zizovu::server {
namespace {

/// Without an update on offer the newest version is the shipped one, and there is no `url`.
Json version(const Call& call)
{
    const auto ch_id = call.request.optionalText("ch_id");
    const auto base_version = call.request.optionalText("base_version");
    const auto& update = call.config.update;
    if (!update || !update->isForChannel(ch_id) || !update->isForBase(base_version))
        return {{"version", base_version}};
    return {{"version", update->version},
            {"url", fmt::format("{}{}", call.address, Update::package_name)},
            {"forced", update->forced ? 1 : 0}};
}

Json getGiftSets(const Call& call)
{
    return {{"gift_sets", call.config.gift_sets}};
}

Json recommend(const Call& call)
{
    if (!call.config.recommend)
        throw Refusal("暂无推送");
    return *call.config.recommend;
}

} // namespace

Operations contentOperations()
{
    return {{"version", version}, {"getGiftSets", getGiftSets}, {"recommend", recommend}};
}

} // namespace zizovu::server
