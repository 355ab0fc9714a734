#pragma once

#include "base/LayerPara.h"

namespace zizovu {

class Game;

bool selectImageEnable(const Game& game);

/// Asks the phone for a photo, uploads it, and a second later makes it the player's head; `on_changed` follows that.
/// Nothing happens when no photo is picked. It takes a login and `selectImageEnable`.
void chooseHeadPhoto(Game& game, Callback on_changed);

} // namespace zizovu
