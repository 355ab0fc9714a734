#pragma once

#include "base/LayerPara.h"

namespace zizovu {

class Game;

/// Opens the dialog that the chooser names, and asks it again each time that one has gone, for as long as the screen
/// stays. Without a chooser it offers the paid packs. Only the first dialog gets `call_back`. False when none opens.
bool autoOpenDialog(Game& game, DialogChooser chooser = {}, int index = 0, Callback call_back = {});

/// A fresh chooser of the time-limited offer, the starter pack and the value pack: each once, while it is on offer.
DialogChooser gift_dialog_chooser(Game& game);

} // namespace zizovu
