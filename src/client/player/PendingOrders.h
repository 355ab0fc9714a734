#pragma once

#include "core/Clock.h"
#include "core/Json.h"

#include <nlohmann/json.hpp>

namespace zizovu {

class FileStore;

/// What a paid order owes beyond an award string.
enum class Perk { none, unlimited_power, value_pack, starter_pack, time_limited };

/// What a payment buys, in a form that is kept with its order, and so outlives the process.
struct PaidGoods {
    /// An award string.
    std::string award;
    Perk perk = Perk::none;
    /// The goods themselves live outside the record, as a level run's remedy does, and die with the process. `award`
    /// is what a later start credits in their place; while the process lives, the purchase hands over the real ones.
    bool stand_in = false;

    /// None for goods that this build cannot tell: they are left for a build that can.
    static std::optional<PaidGoods> read(const Json& object);
    Json toJson() const;
};

/// An order's goods, with the key under which the record notes that they were credited.
struct OwedGoods {
    std::string key;
    /// None when this build cannot tell them.
    std::optional<PaidGoods> goods;
};

/// Paid orders that the server has not acknowledged, oldest first, on disk after every change. The values from the
/// billing service mean something only to it and to the server, so they stay exactly as received.
class PendingOrders {
public:
    explicit PendingOrders(FileStore& files);

    bool empty() const { return orders_.empty(); }
    const std::vector<Json>& orders() const { return orders_; }
    /// As the server is told it: without the goods, which are the game's own.
    Json oldest() const;

    /// Keeps the order, and its goods when they are known; answers the key of the goods.
    std::optional<std::string> add(const Json& pay_result, Time now, const PaidGoods* goods);
    /// Removes the first order with the same "order_id".
    void acknowledge(const Json& order);

    /// None for an order that an earlier build kept, or that came without its purchase: what it owes is not known.
    static std::optional<OwedGoods> owedBy(const Json& order);

private:
    void write();

    FileStore& files_;
    std::vector<Json> orders_;
};

} // namespace zizovu
