#include "server/operations/Operations.h"

namespace zizovu::server {
namespace {

/// The game sends an order until it hears a success, so a repeat succeeds too, but is not stored again.
Json setPayOrder(const Call& call)
{
    const auto& request = call.request;
    call.db.run("INSERT INTO orders VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING",
                {call.user("user_name"), request.optionalText("order_id"), request.number("begin_time"),
                 request.optionalText("ch_id"), request.text("pay_code"), request.optionalText("pay_count"),
                 request.optionalText("trade_id"), request.optionalText("order_type")});
    return {};
}

Json uploadPayCode(const Call& call)
{
    const auto& request = call.request;
    call.db.run("INSERT INTO pay_codes VALUES (?, ?, ?, ?, ?, ?)",
                {call.user(), call.now, request.text("code"), request.optionalText("pay_code"),
                 request.optionalText("order_id"), request.optionalText("version")});
    return {};
}

} // namespace

Operations orderOperations()
{
    return {{"setPayOrder", setPayOrder}, {"uploadPayCode", uploadPayCode}};
}

} // namespace zizovu::server
