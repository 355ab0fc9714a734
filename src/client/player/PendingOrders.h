#pragma once

#include "core/Clock.h"
#include "core/Json.h"

#include <nlohmann/json.hpp>

namespace zizovu {

class FileStore;

/// Paid orders that the server has not acknowledged, oldest first, on disk after every change. Their values mean
/// something only to the billing service and the server, so they stay exactly as received.
class PendingOrders {
public:
    explicit PendingOrders(FileStore& files);

    bool empty() const { return orders_.empty(); }
    const Json& oldest() const { return orders_.front(); }

    void add(const Json& pay_result, Time now);
    /// Removes the first order with the same "order_id".
    void acknowledge(const Json& order);

private:
    void write();

    FileStore& files_;
    std::vector<Json> orders_;
};

} // namespace zizovu
