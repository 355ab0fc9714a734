#pragma once

namespace zizovu {

class Node;

/// Reads what a level may show at any moment, so that no first pop or blast has to wait for a file.
void game_prevload(Node& screen);

} // namespace zizovu
