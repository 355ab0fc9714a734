#pragma once

#include "client/map/Countdown.h"

namespace zizovu {

class Game;

/// The icons that float over the map: the three offers, the customer service and the contest.
class SideIcons {
public:
    SideIcons(Game& game, Node& main_ui);

    void update(double dt);

    /// Whether the gift promotion ran when the map was built.
    bool hasPromotion() const { return gift_time_.has_value(); }
    bool showsContest() const { return activityPanel_.visible(); }

private:
    void wireOffers(Node& main_ui);
    void wireContest();

    Game& game_;
    Node& newGifPanel_;
    Node& serviceBtn_;
    Node& activityPanel_;
    std::optional<Time> gift_time_;
    Countdown promotion_;
    int activity_mode_ = 1;
};

} // namespace zizovu
