/*
 * Keeps each player's best result for each level and ranks players by score, either among everyone
 * or among friends. Uploads merge into the stored row, so the rankings read it without any further
 * grouping.
 */
#include "server/operations/Operations.h"

namespace zizovu::server {
namespace {

constexpr int most_stars = 3;

Json setLevelRecode(const Call& call)
{
    const auto& request = call.request;
    // Score and stars keep separate bests: 900 with 2 stars, then 700 with 3, leaves 900 with 3.
    call.db.run(
        "INSERT INTO scores VALUES (?, ?, ?, ?) "
        "ON CONFLICT DO UPDATE SET score = max(score, excluded.score), star = max(star, excluded.star)",
        {request.count("level_id"), call.user(), request.count("score"), request.number("star", 0, most_stars)});
    return {};
}

Json getWorldRanking(const Call& call)
{
    // Called only to refuse an unknown player; the ranking itself does not depend on who asks.
    call.user();
    return {{"ranking_datas",
             call.db.rows("SELECT user_id, user_name, icon_id, score FROM scores JOIN users USING (user_id) "
                          "WHERE level_id = ? ORDER BY score DESC, user_id LIMIT ?",
                          {call.request.count("level_id"), longest_ranking})}};
}

Json getFriendRanking(const Call& call)
{
    // The UNION puts the player among their friends. Equal scores are ordered by user_id.
    return {{"ranking_datas",
             call.db.rows("SELECT user_id, user_name, icon_id, score FROM scores JOIN users USING (user_id) "
                          "WHERE user_id IN (SELECT ?1 UNION SELECT friend_id FROM friends WHERE user_id = ?1) "
                          "AND level_id = ?2 ORDER BY score DESC, user_id LIMIT ?3",
                          {call.user(), call.request.count("level_id"), longest_ranking})}};
}

} // namespace

Operations rankingOperations()
{
    return {{"setLevelRecode", setLevelRecode},
            {"getWorldRanking", getWorldRanking},
            {"getFriendRanking", getFriendRanking}};
}

} // namespace zizovu::server
