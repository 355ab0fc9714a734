#pragma once

namespace zizovu {

class Player;

/// The number by which the player knows a level: in mission mode its place in the day's chain, else its id.
int levelTitleNumber(Player& player, int level_id);

} // namespace zizovu
