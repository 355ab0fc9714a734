#pragma once

#include "base/LayerPara.h"

namespace zizovu {

class Game;
class MapView;
class TopBar;

/// Whether a won level has left diamonds or power for the map to credit.
bool isRewardWaiting(const Game& game);

/// Flies that reward from the level's node into the counters and credits it on arrival; at once when the node is not
/// in view. A map that goes before then leaves it to the next.
void flyReward(Game& game, const MapView& view, TopBar& top_bar, Callback credited);

} // namespace zizovu
