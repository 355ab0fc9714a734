/*
 * Opens the shop and the paid offers as dialogs by class name, handing on whatever should open
 * after them.
 */
#include "client/common/Store.h"

#include "client/common/TagPanel.h"

namespace zizovu {

void openShopPanel(Game& game, int tab, std::shared_ptr<const NextDialog> auto_open)
{
    if (auto* shop = dynamic_cast<TagPanel*>(game.scene.findDialog("ShopPanel"))) {
        shop->resetTagPanel(shop_tab_diamonds);
        return;
    }
    // The tab shown is also the one whose purchase closes the shop, so a player sent here for
    // diamonds leaves after buying some.
    game.scene.add("ShopPanel", {.arguments = ShopArgs{.tag_index = tab, .auto_close = tab},
                                 .pause_set = true,
                                 .auto_open = std::move(auto_open),
                                 .zorder = 20});
}

void openBuyPanel(Game& game, std::shared_ptr<const NextDialog> auto_open, bool bk_bg)
{
    game.scene.add("BuyPanel", {.bk_bg = bk_bg, .auto_open = std::move(auto_open), .indie_add = true});
}

std::string randomOffer(Game& game)
{
    // Draws of 1 to 5 give the limited offer, 6 to 10 the value pack.
    return game.random.integer(1, 10) <= 5 ? "LimitGiftPanel" : "BuyPanel";
}

void openRandomOffer(Game& game)
{
    game.scene.add(randomOffer(game), {.bk_bg = true, .indie_add = true});
}

} // namespace zizovu
