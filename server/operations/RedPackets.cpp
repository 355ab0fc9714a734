#include "server/Chance.h"
#include "server/Config.h"
#include "server/operations/Operations.h"

namespace zizovu::server {
namespace {

Json getRedInfo(const Call& call)
{
    return {{"red_list", call.db.rows("SELECT red_id, money, open FROM red_packets WHERE user_id = ? ORDER BY rowid",
                                      {call.user()})}};
}

/// The request names no player: knowing a packet's id is the right to open it.
Json openRedItem(const Call& call)
{
    if (!call.db.run("UPDATE red_packets SET open = 1 WHERE red_id = ? AND NOT open", {call.request.text("red_id")}))
        throw Refusal("红包不存在或已经打开");
    return {};
}

} // namespace

void grantRedPackets(const Call& call, UserId user, int pieces)
{
    const auto& contest = call.config.contest;
    // A seeded server draws the same ids again after a restart; those are passed over.
    for (int left = std::min(pieces, contest.awart_max_count); left > 0;)
        left -= call.db.run(
            "INSERT INTO red_packets (red_id, user_id, money) VALUES (?, ?, ?) ON CONFLICT DO NOTHING",
            {call.chance.token(), user, call.chance.odds().integer(contest.least_money, contest.most_money)});
}

Operations redPacketOperations()
{
    return {{"getRedInfo", getRedInfo}, {"openRedItem", openRedItem}};
}

} // namespace zizovu::server
