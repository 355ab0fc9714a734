#pragma once

#include "client/map/Countdown.h"
#include "client/map/MapView.h"
#include "client/player/Missions.h"

namespace zizovu {

class TopBar;

/// The daily missions on the map: their button, and their road with the chest at its end.
class MissionChain {
public:
    MissionChain(Game& game, Node& main_ui, MapView& view, TopBar& top_bar);

    /// Shows the day's chain in place of the chapter. False when it is shown already.
    bool resetMissionScene();
    void update(double dt) { until_midnight_.update(dt); }

private:
    void openIntro();
    LevelList setUpEntries(const Layout& layout, const MissionList& list);
    void setUpChest(Node& chest);

    Game& game_;
    MapView& view_;
    TopBar& top_bar_;
    Node& button_;
    Countdown until_midnight_;
};

} // namespace zizovu
