#pragma once

#include "base/LayerPara.h"
#include "client/common/RollingNumber.h"
#include "client/map/MapBar.h"

namespace zizovu {

class Game;

/// The power with its clock, the diamonds and the settings button.
class TopBar {
public:
    TopBar(Game& game, Node& main_ui);

    void update();
    void slideAway() { bar_.slide(true, 0.4); }
    void slideBack() { bar_.slide(false, 0.5); }

    /// A picture flies from the node to its counter, whose icon bumps.
    void flyPower(const Node& from);
    void flyDiamonds(const Node& from, Callback arrived);
    /// The same for diamonds that the player has already: the counter leaves them out until they arrive.
    void flyGrantedDiamonds(const Node& from, int count);

private:
    void showPower();
    void change_unlimited_power();
    void fly(std::string_view picture, const Node& from, Node& icon, Callback arrived);

    Game& game_;
    Node& main_ui_;
    Node& powerLayer_;
    Node& moneyLayer_;
    Label& powerLabel_;
    Label& timeLabel_;
    /// Stands in for the clock while that has nothing to count.
    Label& restLabel_;
    RollingNumber money_;
    MapBar bar_;
    int diamonds_in_flight_ = 0;
    bool umlimited_power_ = false;
};

} // namespace zizovu
