#pragma once

#include <string>

namespace zizovu {

class Game;

/// Opens the recommendation dialog, having fetched its content behind the wait panel if none is held.
void openRecommendPanel(Game& game);

/// Asks the phone to download a file. False when there is no phone, address or path.
bool downloadFile(Game& game, const std::string& url, const std::string& path, bool flag);

} // namespace zizovu
