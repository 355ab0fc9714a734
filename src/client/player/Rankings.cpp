#include "client/player/Rankings.h"

#include "client/player/Player.h"

#include <algorithm>

namespace zizovu {
namespace {

std::string levelRankingTag(RankingScope scope, int level_id)
{
    return fmt::format("ranking_{}_{}", scope == RankingScope::world ? "world" : "friends", level_id);
}

auto rankOrder(const RankingRow& row)
{
    return std::pair(row.score, row.medal);
}

} // namespace

RankingList RankingList::read(const Json& reply)
{
    RankingList list{.user_count = json::integer(reply, "user_count").value_or(0)};
    const auto& rows = json::list(reply, "ranking_datas");
    list.rows.reserve(rows.size());
    for (const auto& row : rows)
        if (row.is_object())
            list.rows.push_back(RankingRow::read(row));
    // Ranked here, off the main thread, so that each showing has only the player's own row to place.
    std::ranges::stable_sort(list.rows, std::greater{}, rankOrder);
    return list;
}

RankingRow RankingRow::read(const Json& row)
{
    return {.user_id = json::int64(row, "user_id").value_or(0),
            .user_name = json::text(row, "user_name"),
            .icon_id = readIcon(row),
            .score = json::integer(row, "score").value_or(0),
            .medal = json::integer(row, "medal").value_or(0),
            .count = json::integer(row, "count").value_or(0)};
}

bool self_top_sort(std::vector<RankingRow>& rows, UserId own_id)
{
    if (rows.size() < 2)
        return false;
    const auto own = std::ranges::find(rows, own_id, &RankingRow::user_id);
    const auto in_order = [](auto begin, auto end) {
        return std::is_sorted(begin, end, [](const auto& a, const auto& b) { return rankOrder(a) > rankOrder(b); });
    };
    if (own == rows.end() || !in_order(rows.begin(), own) || !in_order(own + 1, rows.end()) ||
        (own != rows.begin() && own + 1 != rows.end() && rankOrder(*(own - 1)) < rankOrder(*(own + 1)))) {
        std::ranges::stable_sort(rows, std::greater{}, rankOrder);
        for (int rank = 0; auto& row : rows)
            row.index = ++rank;
        if (const auto moved = std::ranges::find(rows, own_id, &RankingRow::user_id); moved != rows.end())
            std::rotate(rows.begin(), moved, moved + 1);
        return true;
    }
    // The others keep their order behind the own row, which ranks after all that are not below it.
    std::rotate(rows.begin(), own, own + 1);
    const auto others = std::ranges::subrange(rows.begin() + 1, rows.end());
    const auto above =
        std::ranges::upper_bound(others, rankOrder(rows.front()), std::greater{}, rankOrder) - others.begin();
    rows.front().index = static_cast<int>(above) + 1;
    for (int place = 0; auto& row : others) {
        row.index = place < above ? place + 1 : place + 2;
        ++place;
    }
    return true;
}

const RankingList* Rankings::cached(RankingScope scope, const RankingKey& key) const
{
    const auto found = lists_.find({scope, key});
    return found == lists_.end() ? nullptr : &found->second;
}

void Rankings::fetch(RankingScope scope, RankingKey key, const Json& request, std::string tag, OnList on_list)
{
    auto on_reply = [this, scope, key = std::move(key), on_list = std::move(on_list)](int result, RankingList&& list) {
        if (result <= 0)
            return on_list(list);
        on_list(lists_[{scope, key}] = std::move(list));
    };
    player_.link.httpPostRead<RankingList>(request, std::move(on_reply), std::move(tag));
}

void Rankings::fetchLevel(RankingScope scope, int level_id, OnList on_list)
{
    const auto* act = scope == RankingScope::world ? "getWorldRanking" : "getFriendRanking";
    fetch(scope, level_id, player_.account.request(act, {{"level_id", level_id}}), levelRankingTag(scope, level_id),
          std::move(on_list));
}

void Rankings::cancelLevel(int level_id)
{
    for (const auto scope : {RankingScope::friends, RankingScope::world})
        player_.link.cancel_network_tag(levelRankingTag(scope, level_id));
}

std::vector<RankingRow> Rankings::withOwnRow(std::vector<RankingRow> rows, RankingRow own) const
{
    const auto own_id = player_.account.get_user_id();
    if (!own_id)
        return rows;
    own.user_id = *own_id;
    own.user_name = "自己";
    own.icon_id = player_.account.get_user_icon();
    if (const auto listed = std::ranges::find(rows, *own_id, &RankingRow::user_id); listed != rows.end())
        *listed = std::move(own);
    else
        rows.push_back(std::move(own));
    self_top_sort(rows, *own_id);
    return rows;
}

} // namespace zizovu
