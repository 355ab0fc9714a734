#pragma once

#include "client/play/hud/Prop.h"

namespace zizovu {

class Game;

namespace rules {
class LevelRun;
}

/// The level's props. A click goes to the run, which answers through its listener.
class PropBar {
public:
    PropBar(Game& game, Node& propItems, rules::LevelRun& run);

    /// Keeps the badges true to the record, and the buttons deaf while the run takes no input.
    void onUpdate();
    void showSelection(std::optional<PropType> selected);
    /// Draws the eye to one of the props. Only the first call counts.
    void suggestProp();

private:
    void addButton(int place, PropType type);

    Game& game_;
    Node& propItems_;
    rules::LevelRun& run_;
    std::vector<Prop*> propItems_list_;
    bool suggested_ = false;
};

} // namespace zizovu
