#pragma once

#include "base/LayerPara.h"

/// The ways into the shop and the paid offers.
namespace zizovu {

class Game;

enum ShopTab { shop_tab_power = 1, shop_tab_gifts, shop_tab_diamonds };

/// For "ShopPanel".
struct ShopArgs {
    int tag_index = shop_tab_gifts;
    /// A purchase on this tab closes the shop.
    std::optional<int> auto_close;
};

/// Sends the player to the shop for one purchase; see `thenOpen`. A shop that is open already turns to its diamonds.
void openShopPanel(Game& game, int tab = shop_tab_diamonds, std::shared_ptr<const NextDialog> auto_open = {});

/// Opens the value pack; see `thenOpen`.
void openBuyPanel(Game& game, std::shared_ptr<const NextDialog> auto_open = {}, bool bk_bg = false);

/// The class of the time-limited offer or of the value pack, at even odds.
std::string randomOffer(Game& game);

/// Puts that offer over the dialog that is opening.
void openRandomOffer(Game& game);

} // namespace zizovu
