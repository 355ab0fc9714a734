/*
 * Tests the shop, the special offers and the billing behind them by pressing buttons and comparing
 * diamonds, power, props, pets, toasts and reports before and after. Purchases with diamonds are
 * settled at once, while those with money go through a billing step that a test can let succeed or
 * fail. Most tests set the balance to a chosen amount first, so that the final number alone shows
 * what was charged or granted. Others check how the dialogs follow one another and what happens
 * when one disappears in the middle of a payment.
 */
#include "client/common/DialogChain.h"
#include "client/common/Store.h"
#include "engine/Sprite.h"
#include "engine/widgets/ListView.h"
#include "tests/client/store/StoreGame.h"

#include <fstream>

namespace zizovu {
namespace {

using Counts = std::vector<int>;

void showShop(StoreGame& game, int tab)
{
    game.show("ShopPanel", {.arguments = ShopArgs{tab}});
}

// Reads the name of the first child in each row, which is the gift's own cell, in the order of the
// list.
Texts giftOrder(StoreGame& game)
{
    Texts names;
    for (const auto& row : dynamic_cast<ListView&>(game.node("giftPanel/showList")).rows())
        names.push_back(row->children().front()->name());
    return names;
}

TEST(Shop, SellsPowerForDiamondsUnlessFullOrShort)
{
    StoreGame game;
    // Enough for both power items, 20 + 80, with 19 left over, which is one short of another small
    // one. The two refused presses on full power must cost nothing for this to work out.
    game.setDiamonds(119);
    showShop(game, shop_tab_power);
    game.press("item_01/actionBtn");
    game.press("item_02/actionBtn");
    EXPECT_EQ(game.toasts(), (Texts{"体力已满", "体力已满"}));

    // Power falls from 5 to 1. The first item adds one, and the second fills it up to 5.
    game.record().user_power_change(-4);
    game.press("item_01/actionBtn");
    EXPECT_EQ(game.power(), 2);
    game.press("item_02/actionBtn");
    EXPECT_EQ(game.power(), 5);
    // Reading the toasts gives those since the last reading, so the two refusals above are not
    // repeated.
    EXPECT_EQ(game.toasts(), (Texts{"购买成功.", "购买成功."}));
    EXPECT_EQ(game.reports(), (Texts{R"(buyItem["power_01",1,20])", R"(useItem["power_01",1,20])",
                                     R"(buyItem["power_02",1,80])", R"(useItem["power_02",1,80])"}));

    game.record().user_power_change(-1);
    game.press("item_01/actionBtn");
    // With 19 diamonds against a price of 20, an offer opens over the shop, and neither power nor
    // diamonds change.
    EXPECT_EQ(game.dialogs(), (Texts{"ShopPanel", "LimitGiftPanel"}));
    EXPECT_EQ(game.power(), 4);
    EXPECT_EQ(game.diamonds(), 19);
}

TEST(Shop, UnlimitedPowerIsPaidOnceAndEndsAllPowerSales)
{
    StoreGame game;
    showShop(game, shop_tab_power);
    // The failed payment comes first, to show that power stays at 5 until one succeeds.
    game.pay("item_03/actionBtn", false);
    EXPECT_EQ(game.power(), 5);
    game.pay("item_03/actionBtn");
    EXPECT_EQ(game.power(), unlimited_power);
    EXPECT_EQ(game.toasts(), (Texts{"支付失败", "支付成功"}));

    for (const auto* button : {"item_01/actionBtn", "item_02/actionBtn", "item_03/actionBtn"})
        game.press(button);
    EXPECT_EQ(game.toasts(), Texts(3, "已无限体力无需再购买"));
    EXPECT_EQ(game.dialogs(), Texts{"ShopPanel"});
}

TEST(Shop, DiamondPacksGrantTheirBonusOnlyWhenPaid)
{
    StoreGame game;
    showShop(game, shop_tab_diamonds);
    EXPECT_FALSE(game.shows("pack_01/hotImage"));
    // The bonus is part of the 300 diamonds that this pack grants below, so 280 are paid for and
    // 20 are given.
    EXPECT_EQ(game.text("pack_03/giveLabel"), "20");
    for (const auto& [button, gain] :
         {std::pair{"pack_01/actionBtn", 60}, {"pack_02/actionBtn", 125}, {"pack_03/actionBtn", 300}}) {
        game.setDiamonds(0);
        game.pay(button, false);
        EXPECT_EQ(game.diamonds(), 0);
        game.pay(button);
        EXPECT_EQ(game.diamonds(), gain);
    }
    EXPECT_EQ(game.reports(), (Texts{"pay[60,4.0]", "pay[125,8.0]", "pay[300,15.0]"}));
}

TEST(Shop, GiftsCostDiamondsAndAShortfallTurnsToTheDiamondTab)
{
    StoreGame game;
    game.show("ShopPanel");
    EXPECT_EQ(giftOrder(game), (Texts{"gift_01", "gift_04", "gift_03", "gift_02"}));
    const int pets = game.record().user_get_pet_count();
    // The last column counts the six props that each gift adds. Counts(6) with round brackets
    // means six zeros, while braces would make a list with the single number 6.
    for (const auto& [cell, price, goods] : {std::tuple{"gift_02", 388, Counts{4, 2, 0, 0, 0, 4}},
                                             {"gift_03", 468, {0, 0, 5, 5, 5, 5}},
                                             {"gift_04", 588, {7, 7, 0, 0, 7, 7}},
                                             {"gift_01", 280, Counts(6)}}) {
        const auto before = game.props();
        // One diamond short: the press sells nothing and switches to the diamond tab inside the
        // same dialog.
        game.setDiamonds(price - 1);
        game.press(cell);
        EXPECT_TRUE(game.shows("rmbPanel"));
        EXPECT_EQ(game.dialogs(), Texts{"ShopPanel"});

        // The shortfall has left the gift tab, so the test has to go back. One more diamond makes
        // the exact price, and the purchase must end at 0.
        game.press("tag_02");
        game.record().user_money_change(1);
        game.press(cell);
        EXPECT_EQ(game.toasts(), (Texts{"钻石不足", "购买成功."}));
        EXPECT_EQ(game.diamonds(), 0);
        // The props were counted before the refused press as well, so this also shows that the
        // refusal handed out nothing.
        EXPECT_EQ(game.propsSince(before), goods) << cell;
    }
    // The one pet comes from gift_01, the gift without props, and it arrives at level 4.
    ASSERT_EQ(game.record().user_get_pet_count(), pets + 1);
    EXPECT_EQ(game.game().pets.get_pet_data(game.record().pet_list().back().type)->lv, 4);
}

TEST(Shop, TheServersGiftsReplaceAndJoinTheShippedOnes)
{
    TempFolder home;
    std::filesystem::create_directories(home.path() / "server");
    // The file has to be in place before the game is built on this home. Entry 3 replaces a
    // shipped gift, 4 has only an id and takes its gift off the list, and 5 and 6 are new.
    // Priorities 9, 8 and 7 put them above the shipped gifts that remain.
    std::ofstream(home.path() / "server/config.json") << R"({"gift_sets": [
        {"id": 3, "gift_data": "1_2_7", "money": 6, "pay_id": 15, "priority": 9},
        {"id": 4},
        {"id": 5, "gift_data": "1_3_1", "money": "-50", "image": "not_shipped.png", "priority": 8},
        {"id": 6, "gift_data": "1_3_1", "money": 0, "pay_id": "soon", "priority": 7}]})";
    StoreGame game({.home = home.path()});
    game.setDiamonds(0);
    game.show("ShopPanel");
    EXPECT_EQ(giftOrder(game), (Texts{"gift_03", "gift_05", "gift_06", "gift_01", "gift_02"}));
    // The entry has no title, so the name is made from a general one and its id.
    EXPECT_EQ(game.text("gift_05/gift_title"), "神秘大礼包5");

    game.pay("gift_03", false);
    game.pay("gift_03");
    game.press("gift_05");
    game.press("gift_06");
    // The 7 comes from gift_03, paid with money on the second try. The price of -50 on gift_05
    // neither adds nor takes diamonds.
    EXPECT_EQ(game.diamonds(), 7);
    EXPECT_EQ(game.record().user_s_token_get(), 1);
    // The last press was on gift_06, whose pay_id is a word and matches no goods.
    EXPECT_EQ(game.toasts().back(), "未知商品...");
}

TEST(Shop, AsksForTheGiftListUntilOneReplyHasBeenTaken)
{
    StoreGame game;
    // This shop is destroyed before its reply can be taken, so the first visit below has to ask
    // again. The second visit has the list and does not ask, which makes two requests in all.
    game.game().scene.add("ShopPanel")->destroy();
    for (int visit = 0; visit < 2; ++visit) {
        game.seconds(0.1);
        game.show("ShopPanel");
        game.press("closeBtn");
    }
    EXPECT_EQ(std::ranges::count(game.seen().requests, "getGiftSets"), 2);
}

TEST(Shop, ClosesByItselfOnlyAfterThePurchaseThatThePlayerWasSentFor)
{
    StoreGame game;
    game.record().user_power_change(-5);
    // The shop is opened with a follow-up for the power that is missing. Buying diamonds leaves it
    // open; buying power closes it and runs the follow-up.
    openShopPanel(game.game(), shop_tab_power, thenOpen("LevelPanel"));
    game.seconds(1);
    game.press("tag_03");
    game.pay("pack_01/actionBtn");
    EXPECT_EQ(game.dialogs(), Texts{"ShopPanel"});

    game.press("tag_01");
    game.press("item_01/actionBtn");
    EXPECT_FALSE(game.isOpen("ShopPanel"));
    EXPECT_TRUE(game.isOpen("LevelPanel"));
}

TEST(Shop, OfferChannelsPutAnOfferOverAllTabsButPower)
{
    StoreGame game({.channel = "vorn_zx"});
    showShop(game, shop_tab_power);
    EXPECT_EQ(game.dialogs(), Texts{"ShopPanel"});
    game.press("closeBtn");

    std::set<std::string> seen;
    for (int visit = 0; visit < 8; ++visit) {
        // Even visits open the gift tab and odd ones the tab after it.
        showShop(game, shop_tab_gifts + visit % 2);
        ASSERT_EQ(game.dialogs().size(), 2U);
        std::ranges::copy(game.dialogs(), std::inserter(seen, seen.end()));
        // The offer lies on top, so the first press closes it and the second closes the shop.
        game.press("closeBtn");
        ASSERT_EQ(game.dialogs(), Texts{"ShopPanel"});
        game.press("closeBtn");
    }
    // A set is sorted, which gives the names a fixed order. Both offers must have turned up within
    // the eight visits, and NewGiftPanel never.
    EXPECT_THAT(seen, testing::ElementsAre("BuyPanel", "LimitGiftPanel", "ShopPanel"));
}

TEST(Offers, EachGrantsItsBundleOnlyWhenPaid)
{
    StoreGame game;
    // The number before the report name is how many of each of the six props the offer adds.
    for (const auto& [offer, button, diamonds, props, report] : {std::tuple{"BuyPanel", "getBtn", 160, 0, "pay_02"},
                                                                 {"NewGiftPanel", "clickPanel", 0, 1, "pay_01"},
                                                                 {"LimitGiftPanel", "getBtn", 450, 2, "pay_03"}}) {
        game.setDiamonds(0);
        const auto before = game.props();
        game.show(offer);
        game.pay(button, false);
        // A failed payment keeps the offer open, while a successful one closes it.
        EXPECT_EQ(game.dialogs(), Texts{offer});
        game.pay(button);
        EXPECT_EQ(game.dialogs(), Texts{});
        EXPECT_EQ(game.diamonds(), diamonds);
        EXPECT_EQ(game.propsSince(before), Counts(6, props));
        // Exactly one report for each offer, so the failed attempt has left none.
        EXPECT_THAT(game.reports(), testing::ElementsAre(testing::HasSubstr(report)));
    }
    EXPECT_EQ(game.record().user_s_token_get(), 1);
    EXPECT_TRUE(game.game().settings.isOn("buy_set"));
}

TEST(Offers, TheChainLeavesOutWhatWasBoughtAndOnlyAFirstValuePackCallsBack)
{
    StoreGame game;
    int calls = 0;
    // Opens the chain and looks at the top dialog once a second, buying it if it is listed and
    // closing it otherwise, until none is left. The result is the order in which the dialogs were
    // shown.
    const auto runChain = [&](const Texts& to_buy) {
        Texts shown;
        autoOpenDialog(game.game(), {}, 0, [&calls] { ++calls; });
        for (game.seconds(1); !game.dialogs().empty(); game.seconds(1)) {
            shown.push_back(game.dialogs().back());
            if (std::ranges::count(to_buy, shown.back()) > 0)
                game.pay("getBtn");
            else
                game.press("closeBtn");
        }
        return shown;
    };
    // NewGiftPanel and LimitGiftPanel drop out once bought, but BuyPanel comes back. Buying it at
    // the end of this chain leaves the counter at 0; the callback runs in the third chain, where
    // it is the first dialog.
    EXPECT_EQ(runChain({"NewGiftPanel", "BuyPanel"}), (Texts{"LimitGiftPanel", "NewGiftPanel", "BuyPanel"}));
    EXPECT_EQ(runChain({"LimitGiftPanel"}), (Texts{"LimitGiftPanel", "BuyPanel"}));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(runChain({"BuyPanel"}), Texts{"BuyPanel"});
    EXPECT_EQ(calls, 1);
}

TEST(Store, WhatIsPaidForArrivesOnceEvenIfItsDialogHasGone)
{
    StoreGame game;
    for (const auto& [dialog, button, gain] :
         {std::tuple{"ShopPanel", "pack_02/actionBtn", 125}, {"LimitGiftPanel", "getBtn", 450}}) {
        game.setDiamonds(0);
        game.show(dialog);
        // The offer has no tabs, so this step applies to the shop alone.
        if (game.shows("tag_03"))
            game.press("tag_03");
        game.press(button);
        // The dialog goes while the billing window is still open, and the payment is confirmed
        // only afterwards. From a balance of 0, any second delivery would show in the result.
        game.game().scene.findDialog(dialog)->destroy();
        game.seconds(1);
        game.press("payBtn");
        EXPECT_EQ(game.diamonds(), gain);
    }
}

TEST(Store, TheTestBillingNeverGivesTwoRunsTheSameOrderId)
{
    // Both runs are of the same player, at the same second, and count their orders from 1.
    Texts order_ids;
    for (int run = 1; run <= 2; ++run) {
        StoreGame game;
        showShop(game, shop_tab_diamonds);
        game.pay("pack_01/actionBtn");
        for (const auto& order : json::parse(game.game().files.loadFileData("pay_recodes")))
            order_ids.push_back(json::text(order, "order_id").value_or(""));
    }
    ASSERT_EQ(order_ids.size(), 2U);
    EXPECT_NE(order_ids[0], order_ids[1]);
    // The final 1 is the order count. With player and second equal in both runs, only the
    // hexadecimal part can tell the two ids apart.
    EXPECT_THAT(order_ids, testing::Each(testing::MatchesRegex(R"(test-[0-9]+-[0-9]+-[0-9a-f]+-1)")));
}

TEST(Store, TheTestBillingShowsTheGoodsOwnNamePictureAndPrice)
{
    StoreGame game;
    showShop(game, shop_tab_diamonds);
    game.press("pack_02/actionBtn", 0.2);
    // The window shows the name without the bonus: 120 here, although paying for this pack grants
    // 125.
    EXPECT_EQ(game.text("billingPanel/goodsLabel"), "120钻石");
    EXPECT_EQ(dynamic_cast<Sprite&>(game.node("billingPanel/goodsIcon")).picture().name, "baoshi_02.png");
    EXPECT_EQ(game.text("billingPanel/priceLabel"), "8元");
    game.press("cancelBtn", 1.5);
}

TEST(Store, WithoutABillingServiceEveryPurchaseIsRefused)
{
    StoreGame game({.no_phone = true});
    // Taken before the first press, to be compared field by field at the end.
    const auto before = game.record().toJson();
    showShop(game, shop_tab_power);
    // Two of these four are purchases; the others change the tab and close the shop. With the
    // three offers below that makes the five refusals.
    for (const auto* button : {"item_03/actionBtn", "tag_03", "pack_01/actionBtn", "closeBtn"})
        game.press(button);
    for (const auto* offer : {"BuyPanel", "NewGiftPanel", "LimitGiftPanel"}) {
        game.show(offer);
        game.press("getBtn");
        game.press("closeBtn");
    }
    EXPECT_EQ(game.toasts(), Texts(5, "支付失败"));
    for (const auto* field : {"money", "prop_list", "new_gift", "limit_gift"})
        EXPECT_EQ(game.record().toJson().at(field), before.at(field));
}

} // namespace
} // namespace zizovu
