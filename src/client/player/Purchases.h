#pragma once

#include "base/services/Table.h"
#include "client/player/PendingOrders.h"
#include "core/Weak.h"

namespace zizovu {

class Player;

/// A row of Pay_Sets: something that can be bought with money.
struct PayPoint {
    int pay_id = 0;
    std::string text;
    std::optional<double> rmb;

    static PayPoint read(const Json& row);
};

/// What the billing dialog may show of the goods. The billing service knows its own prices and charges by them.
struct PayLook {
    std::string picture;         ///< The one that the shop shows for it; none for the billing dialog's own.
    std::optional<double> price; ///< In yuan.
    std::string name;            ///< What the goods are called there; none for the pay point's own name.
};

/// What follows a purchase. The billing service may answer long after the dialog that asked has gone.
struct Purchase {
    /// Credited with the payment, and kept with its order until then, so that they reach the record even when the game
    /// dies in between.
    PaidGoods goods;
    /// Reports the purchase, and hands over what the record does not hold. It must touch no screen, and so needs no
    /// guard.
    std::function<void()> grant;
    /// The screen's part, after `grant`: guard it.
    std::function<void()> on_success;
    std::function<void()> on_failure;
    PayLook look;
};

/// Purchases with real money, one at a time, through the phone's billing service.
class Purchases : public Mortal {
public:
    explicit Purchases(Player& player);

    /// Tells the player the outcome itself. False, and no callback runs, when it is refused: for an unknown pay point,
    /// while another is open, and when nothing would follow success. Without a billing service it fails at once.
    bool openPayPanel(int pay_id, Purchase purchase);

    /// Credits the goods of every kept order that the record lacks, once, and forgets the orders that are no longer
    /// kept.
    void creditKeptOrders();

    /// Every 180th frame, reports the oldest paid order to the server.
    void pay_recode_task(std::int64_t frame);

    /// Opens the phone side's page of more games.
    void openMoreGameJ();

    const std::vector<PayPoint>& pay_sets() const { return pay_sets_.rows(); }
    /// Those of the purchase that is open, or null.
    const PayLook* openLook() const { return open_ ? &open_->look : nullptr; }

private:
    bool startBilling(int pay_id);
    void onPayResult(int serial, const Json& pay_result);
    void finish(int serial, bool paid, const std::optional<std::string>& order_key = {});
    void deliver(const PaidGoods& goods);
    void explainCode(int code);
    void reportCode(const Json& pay_result);

    Player& player_;
    Table<PayPoint> pay_sets_;
    PendingOrders orders_;
    std::optional<Purchase> open_;
    /// Counts the purchases, so that a repeated answer to one cannot end the next.
    int serial_ = 0;
    bool reporting_ = false;
};

} // namespace zizovu
