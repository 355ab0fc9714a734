#include "client/store/ShopPanel.h"

#include "base/services/Channel.h"
#include "client/common/DialogChain.h"
#include "client/common/Store.h"
#include "client/store/GiftCell.h"
#include "engine/widgets/ListView.h"

namespace zizovu {

namespace {

constexpr std::array shop_panel_names{"powerPanel", "giftPanel", "rmbPanel"};
constexpr auto unlimited_already = "已无限体力无需再购买";
constexpr auto purchase_done = "购买成功.";

} // namespace

bool ShopPanel::create(LayerPara& para)
{
    const auto args = para.args<ShopArgs>();
    auto_close_ = args.auto_close;
    loadTabs({"qvui_power", "qvui_giftList", "qvui_rmbList"});
    if (!resetTagPanel(args.tag_index))
        return false;
    if (args.tag_index != shop_tab_power && isOfferChannel(game().update.get_ch_id()))
        openRandomOffer(game());

    para.io_event = true;
    dialogInit(para);
    // Only now, or the dialog base would take an item's "actionBtn" for one that closes the shop.
    buildTab(args.tag_index);
    return true;
}

void ShopPanel::onReset(Layout& layout, int index)
{
    dialogPanel = &layout.find(shop_panel_names.at(index - 1));
    if (index == shop_tab_power)
        layout.playTimeline("doudong");
    if (reset_count > 0)
        buildTab(index);
}

void ShopPanel::buildTab(int index)
{
    if (!built_tabs_.insert(index).second)
        return;
    dialogPanel->find("telNum").setVisible(!game().demo_mode);
    if (index == shop_tab_power)
        resetPowerPanel();
    else if (index == shop_tab_gifts)
        resetGiftPanel();
    else
        resetRmbPanel();
}

void ShopPanel::onDestroy()
{
    game().gifts.cancelFetch();
}

bool ShopPanel::checkAutoClose()
{
    if (auto_close_ != get_current_mode())
        return false;
    playCloseAction();
    return true;
}

void ShopPanel::resetPowerPanel()
{
    const auto offer = [this](std::string_view item, std::string price, Callback sell) {
        auto& button = dialogPanel->find(item).find("actionBtn");
        button.find<Label>("num").setText(std::move(price));
        onClick(button, Feedback::throb, std::move(sell));
    };
    offer("item_01", std::to_string(one_power.price), [this] { sellPower(one_power); });
    offer("item_02", std::to_string(all_power.price), [this] { sellPower(all_power); });
    offer("item_03", fmt::format("{}元", unlimited_power_yuan), [this] { sellUnlimitedPower(); });
}

void ShopPanel::sellPower(const PowerItem& item)
{
    switch (buyPower(game(), item)) {
    case PowerSale::unlimited:
        return toast(unlimited_already);
    case PowerSale::full:
        return toast("体力已满");
    case PowerSale::short_of_diamonds:
        autoOpenDialog(game());
        return;
    case PowerSale::sold:
        toast(purchase_done);
        checkAutoClose();
    }
}

void ShopPanel::sellUnlimitedPower()
{
    if (!buyUnlimitedPower(game(), guard([this] { checkAutoClose(); })))
        toast(unlimited_already);
}

void ShopPanel::resetGiftPanel()
{
    game().gifts.fetch(guard([this] { resetGiftList(); }));
    resetGiftList();
}

void ShopPanel::resetGiftList()
{
    auto& list = getTagUI(shop_tab_gifts)->find<ListView>("showList");
    list.clear();
    for (const auto& gift : game().gifts.list())
        list.addRow(createGiftCell(game(), gift, [this, gift] { sellGift(gift); }));
}

void ShopPanel::sellGift(const GiftEntry& gift)
{
    if (gift.pay_id) {
        buyGiftWithMoney(game(), gift, guard([this] { toast("支付成功"); }));
    } else if (buyGiftWithDiamonds(game(), gift)) {
        toast(purchase_done);
    } else {
        toast("钻石不足");
        openShopPanel(game());
    }
}

void ShopPanel::resetRmbPanel()
{
    auto& list = dialogPanel->find<ListView>("showList");
    const Table<DiamondPack> rmb_sets(game().log, game().paths, "RMB_Sets");
    for (const auto& pack : rmb_sets.rows())
        fillRmbItem(list.addRow<Layout>("qvui_rmbItem"), pack);
}

void ShopPanel::fillRmbItem(Node& cell, const DiamondPack& pack)
{
    cell.setName(fmt::sprintf("pack_%02d", pack.pay_id));
    cell.find<Label>("numLabel").setText(pack.money);
    auto& icon = cell.find("itemIcon");
    icon.add<Sprite>({.at = icon.size().centre()}, pack.img);
    cell.find("hotImage").setVisible(pack.free > 0);
    cell.find<Label>("giveLabel").setText(pack.free);

    auto& button = cell.find("actionBtn");
    button.find<Label>("numLabel").setText(fmt::format("{}", pack.rmb));
    onClick(button, Feedback::throb, [this, pack] { buyDiamonds(game(), pack, guard([this] { checkAutoClose(); })); });
}

} // namespace zizovu
