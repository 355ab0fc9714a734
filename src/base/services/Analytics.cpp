#include "base/services/Analytics.h"

#include "core/BuildSettings.h"

#include <algorithm>

namespace zizovu {
namespace {

struct Item {
    std::string_view id;
    std::string_view name;
    int money = 0;
    double rmb = 0;
};

constexpr Item analytics_items[] = {
    {"prop_01", "木锤", 30, 3},          {"prop_02", "大锤", 60, 6},
    {"prop_03", "同色", 20, 2},          {"prop_04", "魔术表", 20, 2},
    {"prop_05", "彩色刷", 20, 2},        {"prop_06", "火箭", 30, 3},
    {"power_01", "体力+1", 20, 2},       {"power_02", "体力回满", 80, 8},
    {"effect_01", "步数+10", 55, 0},     {"effect_02", "时间+10s", 25, 0},
    {"effect_03", "分数+50%", 25, 0},    {"effect_04", "补救+10步", 55, 0},
    {"effect_05", "补救+10s", 25, 0},    {"effect_06", "直接过关", 100, 0},
    {"gift_01", "宠物礼包", 90, 0},      {"gift_02", "超值闯关包", 388, 0},
    {"gift_03", "超值道具包", 468, 0},   {"gift_04", "豪华闯关包", 588, 0},
    {"gift_05", "S卷购买", 160, 0},      {"pay_01", "新手礼包", 0, 0.1},
    {"pay_02", "15元超值大礼包", 0, 15}, {"pay_03", "30元限时优惠礼包", 0, 30},
    {"pay_04", "30元优惠礼包", 0, 30},
};

Item findItem(std::string_view id)
{
    const auto* found = std::ranges::find(analytics_items, id, &Item::id);
    return found == std::end(analytics_items) ? Item{} : *found;
}

} // namespace

bool Analytics::useItem(const std::string& id, int count, std::optional<int> diamonds)
{
    return reportItem("useItem", id, count, diamonds);
}

bool Analytics::buyItem(const std::string& id, int count, std::optional<int> diamonds)
{
    return reportItem("buyItem", id, count, diamonds);
}

bool Analytics::payItem(const std::string& id, int count, std::optional<int> diamonds, std::optional<double> yuan)
{
    const auto item = findItem(id);
    const int money = diamonds.value_or(item.money);
    const double rmb = yuan.value_or(item.rmb);
    log_.cclog("payItem %s %d %d %g", id, count, money, rmb);
    return report("payItem", {id, count, money, rmb});
}

bool Analytics::setEvent(const std::string& name, const std::string& value)
{
    log_.cclog("setEvent %s %s", name, value);
    return report("setEvent", {name, value});
}

bool Analytics::reportItem(std::string method, const std::string& id, int count, std::optional<int> diamonds)
{
    const int money = diamonds.value_or(findItem(id).money);
    log_.cclog("%s %s %d %d", method, id, count, money);
    return report(std::move(method), {id, count, money});
}

bool Analytics::report(std::string method, std::vector<BridgeValue> args)
{
    return phone_ && phone_->call({build_settings::analytics_class, std::move(method), std::move(args)}).ok;
}

} // namespace zizovu
