/*
 * Answers the game's phone calls on a desktop. A pay call opens the billing dialog and its
 * callback gets a JSON result once a button is pressed; a picture call keeps its callback until a
 * file is dropped on the window. Other calls are logged and reported as done. Both dialogs and
 * tips go through the attached game, so attach has to come first.
 */
#include "desktop/StandInPhone.h"

#include "core/Text.h"
#include "desktop/BillingPanel.h"
#include "desktop/HeadPicture.h"

#include <nlohmann/json.hpp>

#include <random>

namespace zizovu {
namespace {

// A callback cannot be written as JSON; null holds its place, so that the other arguments keep
// their positions.
Json describe(const std::vector<BridgeValue>& args)
{
    auto list = Json::array();
    for (const auto& arg : args)
        std::visit(
            [&]<class Value>(const Value& value) {
                if constexpr (std::is_same_v<Value, BridgeCallback>)
                    list.push_back(nullptr);
                else
                    list.push_back(value);
            },
            arg);
    return list;
}

// A code that is not a number is looked up as 0. When no pay point matches, the code itself serves
// as the name.
std::string goodsName(const std::vector<PayPoint>& points, const std::string& pay_code)
{
    const auto point = std::ranges::find(points, toInteger(pay_code).value_or(0), &PayPoint::pay_id);
    if (point == points.end())
        return pay_code;
    // The diamond packs' pay points are named after prices that are not the ones on the shop's buttons.
    return point->text.ends_with("元") ? "钻石" : point->text;
}

} // namespace

StandInPhone::StandInPhone(const Log& log) : log_(log)
{
    std::random_device entropy;
    run_ = fmt::format("{:08x}", entropy());
}

BridgeAnswer StandInPhone::call(const BridgeCall& call)
{
    const auto args = describe(call.args);
    if (on_call)
        on_call(call.method, args);

    // The pay code is argument 1 and the callback argument 3; `at` and `std::get` throw if a call
    // has another shape.
    if (call.method == "openPayDialog") {
        // Not logged: for a guest the payer is the device id.
        const bool opened =
            openPayDialog(std::get<std::string>(call.args.at(1)), std::get<BridgeCallback>(call.args.at(3)));
        return {.ok = opened, .result = opened};
    }
    log_.cclog("phone: %s %s", call.method, json::dump(args));
    if (call.method == "selectSelfImage") {
        // A new request replaces one still waiting, whose callback is then never called.
        picker_ = std::get<BridgeCallback>(call.args.at(0));
        game_tips(*game_, "请把一张图片拖到窗口里", {.show_time = 2.5});
    }
    return {.ok = true, .result = true};
}

bool StandInPhone::openPayDialog(const std::string& pay_code, const BridgeCallback& callback)
{
    const auto& points = game_->purchases.pay_sets();
    const auto* look = game_->purchases.openLook();
    const auto point = std::ranges::find(points, toInteger(pay_code).value_or(0), &PayPoint::pay_id);
    // What the shop shows goes first: its name and price win over those of the pay point, and with
    // neither price the dialog shows none. The answer holds copies of the code and the callback,
    // because it runs after this function has returned.
    const BillingArgs args{.goods = look && !look->name.empty() ? look->name : goodsName(points, pay_code),
                           .picture = look ? look->picture : "",
                           .price = look && look->price     ? look->price
                                    : point != points.end() ? point->rmb
                                                            : std::nullopt,
                           .answer = [this, pay_code, callback](bool paid) { callback(payResult(pay_code, paid)); }};
    return game_->scene.add("BillingPanel", {.arguments = args}) != nullptr;
}

std::string StandInPhone::payResult(const std::string& pay_code, bool paid)
{
    constexpr int code_paid = 102;
    constexpr int code_cancelled = 401;

    if (!paid)
        return json::dump({{"result", 0}, {"code", code_cancelled}, {"payCode", pay_code}});
    // The first paid order of user 42 reads test-42-, then the time, the run's eight hex digits
    // and -1. Cancelled payments use up no number, and without a user id the 42 becomes 0.
    const auto order =
        fmt::format("test-{}-{}-{}-{}", game_->account.get_user_id().value_or(0), game_->clock.now(), run_, ++orders_);
    return json::dump({{"result", 1},
                       {"code", code_paid},
                       {"payCode", pay_code},
                       {"payCount", 1},
                       {"tradeID", order},
                       {"orderID", order},
                       {"order_type", 0}});
}

void StandInPhone::onFileDropped(const Path& file)
{
    // A file that no picker is waiting for is ignored.
    if (!picker_)
        return;
    const auto picture = makeHeadPicture(file);
    if (!picture)
        game_tips(*game_, "无法读取这张图片");
    const auto answer = picture ? Json{{"result", 1}, {"imgStr", base64Encode(*picture)}} : Json{{"result", 0}};
    // The picker is emptied before its callback runs, so a callback that opens it again does not
    // lose the new request. An unreadable file uses up the request as well, with result 0.
    std::exchange(picker_, {})(json::dump(answer));
}

void StandInPhone::onLeftForeground()
{
    // With --no-phone the game has no phone, so this object must not ask for reminders.
    if (game_->phone != this)
        return;
    for (const auto* name : {"PushPowerIsFull", "PushTipsToLogin2", "PushTipsToLogin3", "PushTipsToLogin5", "PushXEggs",
                             "PushXXEggs", "PushXXXEggs"})
        game_->notifications.call(name);
}

} // namespace zizovu
