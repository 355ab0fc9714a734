/*
 * Keeps paid orders on disk until they are acknowledged. `add` turns a payment result into an
 * order and appends it, `oldest` gives the one at the front without its goods, and `acknowledge`
 * takes one out by its `order_id`. Both changes rewrite the whole file, which the constructor
 * reads back at the next start. What was bought travels inside the order under `goods_field`,
 * where `owedBy` finds it again.
 */
#include "client/player/PendingOrders.h"

#include "core/Random.h"
#include "host/FileStore.h"

#include <fmt/format.h>

#include <algorithm>

namespace zizovu {
namespace {

constexpr std::string_view orders_file = "pay_recodes";
/// Added beside the billing service's fields, so that an earlier build still reads and reports the order.
constexpr const char* goods_field = "goods";

constexpr std::pair<const char*, const char*> fields_from_result[] = {
    {"pay_code", "payCode"}, {"pay_count", "payCount"},    {"trade_id", "tradeID"},
    {"order_id", "orderID"}, {"order_type", "order_type"},
};

constexpr std::pair<Perk, const char*> perk_names[] = {
    {Perk::unlimited_power, "unlimited_power"},
    {Perk::value_pack, "value_pack"},
    {Perk::starter_pack, "starter_pack"},
    {Perk::time_limited, "time_limited"},
};

} // namespace

std::optional<PaidGoods> PaidGoods::read(const Json& object)
{
    const auto award = json::text(object, "award");
    if (!award)
        return std::nullopt;
    PaidGoods goods{.award = *award};
    if (const auto& perk = json::field(object, "perk"); !perk.is_null()) {
        const auto name = json::text(perk).value_or("");
        const auto known = std::ranges::find_if(perk_names, [&name](const auto& row) { return name == row.second; });
        // An unknown perk makes the goods as a whole unreadable, so that they are not taken for
        // goods without a perk.
        if (known == std::end(perk_names))
            return std::nullopt;
        goods.perk = known->first;
    }
    return goods;
}

Json PaidGoods::toJson() const
{
    Json object{{"award", award}};
    if (const auto* name = std::ranges::find(perk_names, perk, &std::pair<Perk, const char*>::first);
        name != std::end(perk_names))
        object["perk"] = name->second;
    return object;
}

PendingOrders::PendingOrders(FileStore& files) : files_(files)
{
    const auto text = files_.loadFileData(orders_file);
    const auto stored = json::parse(text);
    if (stored.is_array())
        std::ranges::copy_if(stored, std::back_inserter(orders_), &Json::is_object);
    if (text == "null" || (stored.is_array() && stored.size() == orders_.size()))
        return;
    // The damaged file is put aside before `write` replaces it. From an array of three entries,
    // one of them no object, two orders are kept and written back; when none is left, nothing is
    // written.
    files_.keepDamaged(orders_file);
    if (!empty())
        write();
}

Json PendingOrders::oldest() const
{
    // There must be an order, as `front` of an empty list is undefined. `order_id` stays in the
    // copy, which can thus be handed to `acknowledge`.
    auto order = orders_.front();
    order.erase(goods_field);
    return order;
}

std::optional<std::string> PendingOrders::add(const Json& pay_result, Time now, const PaidGoods* goods)
{
    Json order{{"begin_time", now}};
    for (const auto& [field, source] : fields_from_result)
        if (const auto& value = json::field(pay_result, source); !value.is_null())
            order[field] = value;
    // The billing service's order ids need not be unique, so the goods carry a key of their own.
    std::optional<std::string> key;
    if (goods) {
        key = uniqueKey();
        order[goods_field] = goods->toJson();
        order[goods_field]["key"] = *key;
    }
    orders_.push_back(std::move(order));
    write();
    return key;
}

void PendingOrders::acknowledge(const Json& order)
{
    // Of several orders with the same id the first goes, which is the one added earliest.
    const auto found = std::ranges::find_if(orders_, [&order](const Json& pending) {
        return json::field(pending, "order_id") == json::field(order, "order_id");
    });
    if (found == orders_.end())
        return;
    orders_.erase(found);
    write();
}

std::optional<OwedGoods> PendingOrders::owedBy(const Json& order)
{
    const auto& goods = json::field(order, goods_field);
    const auto key = json::text(goods, "key");
    // Goods that have a key but that `PaidGoods::read` rejects still give a result, with the key
    // and no goods.
    if (!key || key->empty())
        return std::nullopt;
    return OwedGoods{*key, PaidGoods::read(goods)};
}

void PendingOrders::write()
{
    files_.saveFileData(orders_file, json::dump(orders_));
}

} // namespace zizovu
