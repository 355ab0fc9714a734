#pragma once

#include "base/LayerPara.h"

namespace zizovu {

class Game;
class SideIcons;

/// Chooses the dialogs that greet the player on one map: the login award, and then the channel's offers.
class ArrivalChooser {
public:
    ArrivalChooser(Game& game, const SideIcons& icons) : game_(game), icons_(icons) {}

    /// The name of the next dialog, or nothing when all is said.
    std::optional<std::string> menu_dialog_chooser();
    /// Whether the next dialog is the login award. Changes nothing.
    static bool awardsLogin(Game& game);
    /// False only where no offer can open on the next arrival at the map, whether first or once the login award has
    /// closed. Changes nothing.
    static bool mayOffer(Game& game);

private:
    std::optional<std::string> promotionOffer();
    std::optional<std::string> pendingOffer();

    Game& game_;
    const SideIcons& icons_;
    bool limit_show_ = false;
    bool new_show_ = false;
    bool buy_show_ = false;
    bool advertising_show_ = false;
};

} // namespace zizovu
