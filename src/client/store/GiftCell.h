#pragma once

#include "client/common/Game.h"

namespace zizovu {

/// A row of the shop's gift list: the pack's one picture or, without one, its name, goods and price.
std::unique_ptr<Node> createGiftCell(Game& game, const GiftEntry& gift, Callback on_click);

} // namespace zizovu
