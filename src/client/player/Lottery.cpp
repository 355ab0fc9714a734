/*
 * Draws four prizes on construction and keeps them unchanged, so that the price shown and the
 * later grant speak of the same prizes. A caller takes either the picked one or all four, since
 * `takeAll` includes the picked chest's prize and charges for the other three.
 */
#include "client/player/Lottery.h"

#include "client/player/Player.h"

namespace zizovu {

namespace {

constexpr int total_lottery_weight = 1000;

AwardItem drawPrize(const Json& rows, std::string_view column, Random& random)
{
    std::vector<int> weights;
    // A row without a readable weight counts 0 but keeps its place, since the drawn index is used
    // on `rows`.
    for (const auto& row : rows)
        weights.push_back(json::integer(row, column).value_or(0));
    const auto drawn = random.random_value(weights, total_lottery_weight);
    return drawn ? get_award_item_data(json::text(rows[*drawn], "prize").value_or("")) : AwardItem{};
}

} // namespace

Lottery::Lottery(Player& player) : player_(player)
{
    const auto rows = loadTable(player.log, player.paths, "Lottery_Sets");
    for (int chest = 0; chest < chest_count; ++chest)
        prizes_[chest] = drawPrize(rows, chest == 0 ? "picked" : "other", player.random);
}

int Lottery::priceOfAll() const
{
    int total = 0;
    for (int chest = 1; chest < chest_count; ++chest)
        total += player_.awards.get_award_money(prizes_[chest]);
    return total;
}

void Lottery::takePicked()
{
    player_.awards.receive_award_item(prizes_.front());
}

bool Lottery::takeAll()
{
    if (player_.record.user_money_get() < priceOfAll())
        return false;
    player_.record.user_money_change(-priceOfAll());
    for (const auto& prize : prizes_)
        player_.awards.receive_award_item(prize);
    return true;
}

} // namespace zizovu
