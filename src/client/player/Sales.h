#pragma once

#include "client/player/GiftCatalogue.h"

namespace zizovu {

// What the shop and the offers sell. Goods paid with money are granted when the payment comes, whatever has closed by
// then; `on_success` is the screen's part, and must be guarded.

/// Power for diamonds.
struct PowerItem {
    int price;
    int points;
    const char* analytics_item_id;
};

constexpr int g_one_power_momey = 20;
constexpr int g_all_power_momey = 80;
constexpr PowerItem one_power{g_one_power_momey, 1, "power_01"};
constexpr PowerItem all_power{g_all_power_momey, 5, "power_02"};

enum class PowerSale { sold, unlimited, full, short_of_diamonds };

PowerSale buyPower(Player& player, const PowerItem& item);
/// In yuan.
constexpr double unlimited_power_yuan = 15;
/// False when the player has it already.
bool buyUnlimitedPower(Player& player, std::function<void()> on_success);

/// False when the player is short of diamonds.
bool buyGiftWithDiamonds(Player& player, const GiftEntry& gift);
/// For a gift that has a `pay_id`.
void buyGiftWithMoney(Player& player, const GiftEntry& gift, std::function<void()> on_success);

/// A row of RMB_Sets.
struct DiamondPack {
    int pay_id = 0;
    /// The price in yuan.
    double rmb = 0;
    int money = 0;
    /// Diamonds on top of `money`.
    int free = 0;
    std::string img;

    static DiamondPack read(const Json& row);
};

void buyDiamonds(Player& player, const DiamondPack& pack, std::function<void()> on_success);

enum class Offer { value_pack, starter_pack, time_limited };

/// In yuan.
double offerPrice(Offer offer);
void buyOffer(Player& player, Offer offer, std::function<void()> on_success);

} // namespace zizovu
