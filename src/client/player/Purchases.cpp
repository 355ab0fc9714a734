#include "client/player/Purchases.h"

#include "client/player/Player.h"

#include <algorithm>
#include <set>

namespace zizovu {
namespace {

constexpr int frames_between_reports = 180;

enum BillingCode { code_wrong_carrier = 1105, code_no_text_messages = 1213, code_no_permission = 1215 };
constexpr double advice_seconds = 2;
constexpr int above_pay_warning = 125;

bool namesAnOrder(const Json& pay_result)
{
    const auto pay_code = json::text(pay_result, "payCode").value_or("");
    return !pay_code.empty() && pay_code != "null";
}

} // namespace

PayPoint PayPoint::read(const Json& row)
{
    return {json::integer(row, "pay_id").value_or(0), json::text(row, "text").value_or(""), json::number(row, "rmb")};
}

Purchases::Purchases(Player& player)
    : player_(player), pay_sets_(player.log, player.paths, "Pay_Sets"), orders_(player.files)
{
}

bool Purchases::openPayPanel(int pay_id, Purchase purchase)
{
    if (purchase.goods.award.empty() && purchase.goods.perk == Perk::none && !purchase.grant && !purchase.on_success)
        return false;
    if (std::ranges::count(pay_sets(), pay_id, &PayPoint::pay_id) == 0) {
        player_.showNotice({"未知商品..."});
        return false;
    }
    if (open_) {
        player_.showNotice({"购买窗口在打开中..."});
        return false;
    }
    open_ = std::move(purchase);
    const int serial = ++serial_;
    if (!startBilling(pay_id))
        finish(serial, false);
    return true;
}

bool Purchases::startBilling(int pay_id)
{
    if (!player_.phone || player_.demo_mode)
        return false;
    const auto user_id = player_.account.get_user_id();
    const auto payer = user_id ? std::to_string(*user_id) : player_.device_id.empty() ? "0" : player_.device_id;
    const BridgeCallback on_result =
        guard([this, serial = serial_](const std::string& text) { onPayResult(serial, json::parse(text)); });
    return player_.phone
        ->call({build_settings::main_activity_class, "openPayDialog", {payer, std::to_string(pay_id), 1, on_result}})
        .ok;
}

void Purchases::onPayResult(int serial, const Json& pay_result)
{
    const bool paid = json::number(pay_result, "result") > 0;
    // An answer that comes after its purchase has ended is kept for the server, but its goods are not known.
    const auto* goods = open_ && serial == serial_ ? &open_->goods : nullptr;
    std::optional<std::string> order_key;
    if (paid && namesAnOrder(pay_result))
        order_key = orders_.add(pay_result, player_.clock.now(), goods);
    finish(serial, paid, order_key);
    if (json::field(pay_result, "code").is_null())
        return;
    explainCode(json::integer(pay_result, "code").value_or(0));
    reportCode(pay_result);
}

void Purchases::finish(int serial, bool paid, const std::optional<std::string>& order_key)
{
    if (!open_ || serial != serial_)
        return;
    const auto purchase = *std::exchange(open_, std::nullopt);
    player_.showNotice({paid ? "支付成功" : "支付失败"});
    if (paid) {
        if (!purchase.goods.stand_in)
            deliver(purchase.goods);
        if (purchase.grant)
            purchase.grant();
        // The order is on disk already; the goods and the note that they came go in one write.
        if (order_key)
            player_.record.noteCredited(*order_key);
        player_.record.write();
    }
    if (const auto& callback = paid ? purchase.on_success : purchase.on_failure)
        callback();
}

void Purchases::deliver(const PaidGoods& goods)
{
    // The marks first: they are settings, written at once, and setting them again changes nothing.
    switch (goods.perk) {
    case Perk::none:
        break;
    case Perk::unlimited_power:
        player_.settings.conf_set(unlimited_power_key, 1);
        break;
    case Perk::value_pack:
        player_.settings.conf_set(value_pack_bought_key, 1);
        break;
    case Perk::starter_pack:
        player_.record.user_new_gift_sign();
        break;
    case Perk::time_limited:
        player_.record.user_limit_gift_sign();
        break;
    }
    player_.awards.set_award_strs(goods.award);
}

void Purchases::creditKeptOrders()
{
    auto& record = player_.record;
    std::set<std::string, std::less<>> kept;
    bool credited = false;
    for (const auto& order : orders_.orders()) {
        const auto owed = PendingOrders::owedBy(order);
        if (!owed)
            continue;
        kept.insert(owed->key);
        if (record.hasCredited(owed->key))
            continue;
        if (!owed->goods) {
            player_.log.cclog("order %s owes goods that this version does not know; left for one that does",
                              json::dump(order));
            continue;
        }
        player_.log.cclog("order %s was paid, but the game ended before its goods were saved: credited now",
                          json::dump(order));
        deliver(*owed->goods);
        record.noteCredited(owed->key);
        credited = true;
    }
    if (record.forgetCreditedBut(kept) || credited)
        record.write();
    if (credited)
        player_.showNotice({"上次购买的商品已到账"});
}

void Purchases::explainCode(int code)
{
    if (code == code_wrong_carrier) {
        player_.showNotice({"请确认手机已插入\n支持本支付的运营商SIM卡,\n否则请更换SIM卡或手机.", advice_seconds});
    } else if (code == code_no_permission || code == code_no_text_messages) {
        const auto* advice =
            code == code_no_permission ? "支付权限受阻,请在权限管理\n内开对应用开启权限." : "检查手机是否可以发短信";
        player_.showNotice({advice, advice_seconds, above_pay_warning});
        player_.showPayWarning();
    }
}

void Purchases::reportCode(const Json& pay_result)
{
    if (!player_.account.user_is_login())
        return;
    player_.link.httpPost(player_.account.request("uploadPayCode", {{"code", json::field(pay_result, "code")},
                                                                    {"pay_code", json::field(pay_result, "payCode")},
                                                                    {"order_id", json::field(pay_result, "orderID")},
                                                                    {"version", player_.update.get_version()}}));
}

void Purchases::pay_recode_task(std::int64_t frame)
{
    const auto user_id = player_.account.get_user_id();
    if (frame % frames_between_reports != 0 || reporting_ || !user_id || orders_.empty())
        return;
    reporting_ = true;
    auto report = orders_.oldest();
    report.update({{"act", "setPayOrder"}, {"ch_id", player_.update.get_ch_id()}, {"user_name", *user_id}});
    player_.link.httpPost(report, [this, report](int result, const Json&) {
        reporting_ = false;
        if (result > 0)
            orders_.acknowledge(report);
    });
}

void Purchases::openMoreGameJ()
{
    if (player_.phone)
        player_.phone->call({build_settings::main_activity_class, "openMoreGame"});
}

} // namespace zizovu
