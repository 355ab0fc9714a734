#include "client/player/PendingOrders.h"

#include "host/FileStore.h"

#include <algorithm>

namespace zizovu {
namespace {

constexpr std::string_view orders_file = "pay_recodes";

constexpr std::pair<const char*, const char*> fields_from_result[] = {
    {"pay_code", "payCode"}, {"pay_count", "payCount"},    {"trade_id", "tradeID"},
    {"order_id", "orderID"}, {"order_type", "order_type"},
};

} // namespace

PendingOrders::PendingOrders(FileStore& files) : files_(files)
{
    const auto text = files_.loadFileData(orders_file);
    const auto stored = json::parse(text);
    if (stored.is_array())
        std::ranges::copy_if(stored, std::back_inserter(orders_), &Json::is_object);
    if (text == "null" || (stored.is_array() && stored.size() == orders_.size()))
        return;
    files_.keepDamaged(orders_file);
    if (!empty())
        write();
}

void PendingOrders::add(const Json& pay_result, Time now)
{
    Json order{{"begin_time", now}};
    for (const auto& [field, source] : fields_from_result)
        if (const auto& value = json::field(pay_result, source); !value.is_null())
            order[field] = value;
    orders_.push_back(std::move(order));
    write();
}

void PendingOrders::acknowledge(const Json& order)
{
    const auto found = std::ranges::find_if(orders_, [&order](const Json& pending) {
        return json::field(pending, "order_id") == json::field(order, "order_id");
    });
    if (found == orders_.end())
        return;
    orders_.erase(found);
    write();
}

void PendingOrders::write()
{
    files_.saveFileData(orders_file, json::dump(orders_));
}

} // namespace zizovu
