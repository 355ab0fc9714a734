#pragma once

#include "base/LayerPara.h"
#include "engine/Node.h"

namespace zizovu {

class Game;

struct LevelNodeState {
    /// What the node shows: the level, or its place among the day's missions.
    int number = 0;
    bool locked = false;
    int stars = 0;
    /// This is how far the player has come.
    bool current = false;
};

/// The layout's node of that number, or null.
Node* findLevelNode(const Node& layout, int number);
void setUpLevelNode(Game& game, Node& node, const LevelNodeState& state, Callback play);

/// The turning light behind the place that the player has reached.
void addGlow(Node& node, float scale);

} // namespace zizovu
