#pragma once

#include "base/LayerPara.h"

namespace zizovu {

class Game;

/// Opens the game's first screen.
void startGame(Game& game);

/// For developers: switches to that screen or adds that dialog, having done what the title screen would have. False
/// when there is no such class.
bool openByName(Game& game, const std::string& name, std::optional<int> level_id = {});

} // namespace zizovu
