#pragma once

#include "client/player/Rankings.h"
#include "engine/Node.h"

/// What the rows of the rankings and of the friend list have in common. Each may fill a row again for another player.
namespace zizovu {

class Game;

/// Shows the rank in the row's "indexLabel", or, for the first three, a medal named "rankImage" in its place.
void showRank(Node& row, int rank);

/// Puts the player's head on the centre of the row's "userIcon", and their name into its "nameLabel". The row's
/// "ownMark", if it has one, shows only when this is the player's own row.
void showPlayer(Game& game, Node& row, std::optional<UserId> user_id, const std::optional<std::string>& user_name,
                const std::optional<HeadIcon>& icon_id);

/// Both of the above, and the row's "scoreLabel". `position` counts from 1.
void fillRankingRow(Game& game, Node& row, const RankingRow& entry, int position);

} // namespace zizovu
