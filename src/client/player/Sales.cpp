/*
 * Sells power, gifts, diamonds and special offers. Purchases with diamonds are settled here at
 * once: the price is taken from the record and the goods follow. Purchases with money only open
 * the pay panel, passing it the goods as an award string or perk, the look to show, and callbacks.
 * The grant callbacks here do nothing but report to analytics, so the goods must always be named
 * in the goods field. They hold the player by reference, which must therefore outlive the payment.
 */
#include "client/player/Sales.h"

#include "client/player/Player.h"

namespace zizovu {

namespace {

constexpr int unlimited_power_pay_id = 17;
constexpr auto unlimited_power_item = "power_03";

struct OfferTerms {
    int pay_id;
    const char* award_str;
    const char* analytics_item_id;
    Perk perk;
    const char* picture;
    double yuan;
};

// The single source of an offer's terms, so the price from offerPrice and the one on the pay panel
// agree. An offer that matches neither test gets the last terms.
OfferTerms termsOf(Offer offer)
{
    if (offer == Offer::value_pack)
        return {10, "1_2_160;1_3_1", "pay_02", Perk::value_pack, "gift_pack_value.png", 15};
    if (offer == Offer::starter_pack)
        return {11, "2_1_1;2_2_1;2_3_1;2_4_1;2_5_1;2_6_1", "pay_01", Perk::starter_pack, "gift_pack_starter.png", 0.1};
    return {14, "1_2_450;2_1_2;2_2_2;2_3_2;2_4_2;2_5_2;2_6_2", "pay_03", Perk::time_limited, "gift_pack_limited.png",
            30};
}

bool ownsUnlimitedPower(const Player& player)
{
    return player.settings.conf_get(unlimited_power_key).has_value();
}

} // namespace

PowerSale buyPower(Player& player, const PowerItem& item)
{
    // Asked first, because user_power_get reports a fixed 1000 points to an owner of the perk. The
    // full check also comes before the charge, so that no diamonds are spent on points that would
    // be lost.
    if (ownsUnlimitedPower(player))
        return PowerSale::unlimited;
    if (player.record.user_power_get().points >= max_power)
        return PowerSale::full;
    // A refused charge changes nothing, so the points may follow only after it succeeds.
    if (!player.record.user_money_change(-item.price))
        return PowerSale::short_of_diamonds;
    player.record.user_power_change(item.points);
    player.analytics.buyItem(item.analytics_item_id);
    player.analytics.useItem(item.analytics_item_id);
    return PowerSale::sold;
}

bool buyUnlimitedPower(Player& player, std::function<void()> on_success)
{
    if (ownsUnlimitedPower(player))
        return false;
    const auto grant = [&player] {
        player.analytics.payItem(unlimited_power_item);
        player.analytics.useItem(unlimited_power_item);
    };
    player.purchases.openPayPanel(
        unlimited_power_pay_id,
        {.goods = {.award = fmt::format("1_{}_{}", award_power, max_power), .perk = Perk::unlimited_power},
         .grant = grant,
         .on_success = std::move(on_success),
         .look = {"power_endless.png", unlimited_power_yuan}});
    // True means that the panel was opened, not that anything was paid; on_success is handed on
    // for that.
    return true;
}

bool buyGiftWithDiamonds(Player& player, const GiftEntry& gift)
{
    if (player.record.user_money_get() < gift.money)
        return false;
    // The price may be a fraction and is rounded up. At 9.5, a balance of 9 is turned away above
    // and one of 10 pays 10. As the balance is whole, passing that test always covers the rounded
    // price.
    player.record.user_money_change(-static_cast<int>(std::ceil(gift.money)));
    if (gift.analytics_item_id)
        player.analytics.buyItem(*gift.analytics_item_id);
    player.awards.set_award_strs(gift.gift_data);
    return true;
}

void buyGiftWithMoney(Player& player, const GiftEntry& gift, std::function<void()> on_success)
{
    // The item id is copied, since the gift may be gone by the time the payment completes.
    const auto grant = [&player, item = gift.analytics_item_id] {
        if (item)
            player.analytics.payItem(*item);
    };
    player.purchases.openPayPanel(gift.pay_id.value_or(0), {.goods = {.award = gift.gift_data},
                                                            .grant = grant,
                                                            .on_success = std::move(on_success),
                                                            .look = {gift.image.value_or(""), gift.money}});
}

DiamondPack DiamondPack::read(const Json& row)
{
    return {.pay_id = json::integer(row, "pay_id").value_or(0),
            .rmb = json::number(row, "rmb").value_or(0),
            .money = json::integer(row, "money").value_or(0),
            .free = json::integer(row, "free").value_or(0),
            .img = json::text(row, "img").value_or("")};
}

void buyDiamonds(Player& player, const DiamondPack& pack, std::function<void()> on_success)
{
    // The award includes the free diamonds, but the label names only the paid ones: 100 with 20
    // free credits 120 and shows 100.
    const int diamonds = pack.money + pack.free;
    const auto grant = [&player, diamonds, yuan = pack.rmb] { player.analytics.pay(diamonds, yuan); };
    player.purchases.openPayPanel(pack.pay_id, {.goods = {.award = fmt::format("1_{}_{}", award_money, diamonds)},
                                                .grant = grant,
                                                .on_success = std::move(on_success),
                                                .look = {pack.img, pack.rmb, fmt::format("{}钻石", pack.money)}});
}

double offerPrice(Offer offer)
{
    return termsOf(offer).yuan;
}

void buyOffer(Player& player, Offer offer, std::function<void()> on_success)
{
    const auto terms = termsOf(offer);
    // The captured pointer refers to a string literal, so it stays valid after terms is gone.
    const auto grant = [&player, item = terms.analytics_item_id] { player.analytics.payItem(item); };
    player.purchases.openPayPanel(terms.pay_id, {.goods = {.award = terms.award_str, .perk = terms.perk},
                                                 .grant = grant,
                                                 .on_success = std::move(on_success),
                                                 .look = {terms.picture, terms.yuan}});
}

} // namespace zizovu
