#pragma once

#include "client/player/Awards.h"
#include "engine/Node.h"

namespace zizovu {

class Game;

/// Where an award's count stands.
enum class AwardStyle { below, beside };

/// A node with the children "icon", at its origin, and "label", the count.
std::unique_ptr<Node> get_award_icon(Game& game, const AwardItem& item, AwardStyle style = AwardStyle::below);

} // namespace zizovu
