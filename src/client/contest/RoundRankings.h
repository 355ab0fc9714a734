#pragma once

#include "base/RecycleStack.h"
#include "client/player/Contest.h"
#include "client/player/Rankings.h"

#include <set>

namespace zizovu {

class Game;

/// The contest screen's two tabs: the world's and the friends' ranking of one round.
class RoundRankings : public Mortal {
public:
    /// Opens on the world's.
    RoundRankings(Game& game, Node& ui, ContestRound round);

    /// When the tab's list cannot be had, the tab before stays and the answer is false.
    bool resetTagPanel(RankingScope tab, bool force = false);

private:
    void fillPool();
    void showTab(RankingScope tab);
    bool setUpList(RankingScope tab);
    void showList(RankingScope tab, const RankingList& list);

    Game& game_;
    Node& ui_;
    ContestRound round_;
    RecycleStack pool_;
    std::optional<RankingScope> current_;
    std::set<RankingScope> set_up_;
};

} // namespace zizovu
