#pragma once

#include "client/player/User.h"
#include "engine/Node.h"

namespace zizovu {

class Game;

/// The player's head in the settings, and the grid that unfolds around it to offer the others and a photo.
class HeadChooser {
public:
    HeadChooser(Game& game, Node& iconLayer);

private:
    void createCells();
    Node& addCell(std::string name);
    void arrangeGrid();
    void showGrid(bool shown);
    void showCurrentHead();
    void onHeadChosen();

    Game& game_;
    Node& icon_;
    Node& selectLayer_;
    Node& selectIcon_;
    /// One for each drawn head, and a second for the first head, whose own place a photo takes.
    std::vector<Node*> cells_;
    Node* upload_tile_ = nullptr;
};

} // namespace zizovu
