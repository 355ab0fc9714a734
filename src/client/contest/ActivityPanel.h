#pragma once

#include "client/common/RollingNumber.h"
#include "client/common/Screen.h"
#include "client/contest/RoundRankings.h"

namespace zizovu {

/// The contest's own screen: the round's rankings, and the start of a game for one S-ticket.
class ActivityPanel final : public Screen {
public:
    using Screen::Screen;

    void prevload(const LayerPara& para) override;
    bool create(LayerPara& para) override;

private:
    void onUpdate(double dt, int count) override;

    void wireButtons();
    void openShop(int tab);
    /// The free tasks while there are any, else the shop.
    void offerTickets();
    void requestGame();
    void enterGame(const rules::ContestAwards& awards);

    ContestRound round_;
    std::optional<RoundRankings> rankings_;
    RollingNumber tickets_;
    RollingNumber money_;
    Node* redButton_ = nullptr;
    Node* startBtn_ = nullptr;
};

} // namespace zizovu
