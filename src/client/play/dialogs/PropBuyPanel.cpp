/*
 * Sells one pack of a prop for diamonds. create reads the offer for the requested prop and keeps
 * the defaults when the table has no row. sell tries exchange at once; when that fails it opens a
 * dialog chain that ends in retryAfterTopUp, which tries once more. Both paths close the dialog on
 * success but report to different analytics calls.
 */
#include "client/play/dialogs/PropBuyPanel.h"

#include "client/common/DialogChain.h"

namespace zizovu {

PropOffer PropOffer::read(const Json& row)
{
    // Each field falls back by itself: a row that holds only a count of 5 still gets the default
    // title, text and price of 1.
    const PropOffer unknown;
    return {.title = json::text(row, "title").value_or(unknown.title),
            .txt = json::text(row, "txt").value_or(unknown.txt),
            .count = json::integer(row, "count").value_or(unknown.count),
            .momey = json::integer(row, "momey").value_or(unknown.momey)};
}

bool PropBuyPanel::create(LayerPara& para)
{
    args_ = para.args<PropBuyArgs>();
    auto& panel = loadPanel("qvui_itemSell", "itemSellPanel");
    const Table<PropOffer> offers(game().log, game().paths, "PropBuy_Sets");
    if (const auto* offer = offers.row(args_.prop_type)) {
        offer_ = *offer;
        panel.find<Sprite>("itemImage").setPicture(fmt::format("item{}.png", static_cast<int>(args_.prop_type)));
    }
    panel.find<Label>("tittleLabel").setText(offer_.title);
    panel.find<Label>("txtLabel").setText(offer_.txt);
    panel.find<Label>("numLabel").setText(fmt::format("x{}", offer_.count));

    auto& button = panel.find("sellBtn");
    button.find<Label>("num").setText(offer_.momey);
    onClick(button, Feedback::throb, [this] { sell(); });

    para.pause_set = true;
    dialogInit(para);
    return true;
}

void PropBuyPanel::sell()
{
    if (!exchange()) {
        autoOpenDialog(game(), {}, 0, guard([this] { retryAfterTopUp(); }));
        return;
    }
    game().analytics.buyItem(analyticsItem(), offer_.count);
    playCloseAction();
}

void PropBuyPanel::retryAfterTopUp()
{
    // The dialog may be closing by now, and must not charge any more. If the diamonds still fall
    // short it simply stays open.
    if (isClosing() || !exchange())
        return;
    toast("成功购买道具");
    game().analytics.payItem(analyticsItem(), offer_.count);
    playCloseAction();
}

bool PropBuyPanel::exchange()
{
    // The charge comes first because it is the step that can be refused. Granting before it would
    // give the prop away.
    if (!game().record.user_money_change(-offer_.momey))
        return false;
    game().record.user_prop_change(args_.prop_type, offer_.count);
    return true;
}

std::string PropBuyPanel::analyticsItem() const
{
    return fmt::sprintf("prop_%02d", static_cast<int>(args_.prop_type));
}

} // namespace zizovu
