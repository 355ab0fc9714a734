#pragma once

#include "client/player/User.h"

#include <functional>
#include <map>
#include <vector>

namespace zizovu {

class Player;

struct RankingRow {
    UserId user_id = 0;
    std::optional<std::string> user_name;
    std::optional<HeadIcon> icon_id;
    int score = 0;
    int medal = 0; ///< In a contest only.
    int count = 0; ///< The games played; in a contest only.
    /// The rank. Without one, a row ranks by its position.
    std::optional<int> index;

    static RankingRow read(const Json& row);
};

struct RankingList {
    /// Highest first, by score and then by medals.
    std::vector<RankingRow> rows;
    /// How many take part; only a contest's world list says so.
    int user_count = 0;

    static RankingList read(const Json& reply);
};

enum class RankingScope { friends, world };

/// A level id, or the name of a contest round.
using RankingKey = std::variant<int, std::string>;

/// Ranks the rows by score, then by medals, and moves that player's row to the top, where it keeps its rank. False,
/// and nothing changes, for fewer than two rows. Where the other rows stand in order already, only that row moves.
bool self_top_sort(std::vector<RankingRow>& rows, UserId own_id);

/// The ranking lists of levels and contest rounds, each fetched once a run.
class Rankings {
public:
    using OnList = std::function<void(const RankingList&)>;

    explicit Rankings(Player& player) : player_(player) {}

    /// Null until a fetch has succeeded.
    const RankingList* cached(RankingScope scope, const RankingKey& key) const;
    /// A failure gives an empty list, which is not kept, so that the next visit asks again.
    void fetch(RankingScope scope, RankingKey key, const Json& request, std::string tag, OnList on_list);

    void fetchLevel(RankingScope scope, int level_id, OnList on_list);
    /// Drops the replies that are still under way for that level.
    void cancelLevel(int level_id);

    /// The rows as they are shown: ranked, with the player's own on top. `own` gives its score, medals and games.
    std::vector<RankingRow> withOwnRow(std::vector<RankingRow> rows, RankingRow own) const;

private:
    Player& player_;
    std::map<std::pair<RankingScope, RankingKey>, RankingList> lists_;
};

} // namespace zizovu
