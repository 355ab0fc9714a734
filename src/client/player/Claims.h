#pragma once

#include "base/services/ServerLink.h"

#include <set>

namespace zizovu {

class Player;

/// What a claim is owed once the server has done its part.
struct ClaimGoods {
    /// An award string, granted when the server agrees.
    std::string award;
    /// The answer's `pet_id` is a pet to add.
    bool pet_from_reply = false;
    /// Diamonds taken as the claim was made, and given back when the server refuses.
    int price = 0;
    /// The hatchery's operations count no result but 1 as a success.
    bool only_one_succeeds = false;
};

/// The answer to a claim, once its goods have reached the record. `grant_seconds` is how long the grant's animation
/// lasts.
using ClaimDone = std::function<void(int result, const Json& reply, double grant_seconds)>;

/// Requests with which the server hands over goods, or does work that was paid for. Each is kept in the record before
/// it is sent, under a key of its own that goes with the request, and is asked again with that key after a lost answer
/// or at the next start; the server answers a key that it has seen with its first answer. The claim leaves the record
/// in the same write as what it brought, so its goods arrive exactly once, whenever the game dies.
class Claims : public Mortal {
public:
    explicit Claims(Player& player);

    /// Sends `request` once the claim is on disk; a price, if any, must have been taken from the record already. `done`
    /// hears the answer as a reply callback does, with 0 when none came; the claim then waits to be asked again, and
    /// its goods arrive without `done`.
    void ask(Json request, const ClaimGoods& goods, ClaimDone done);
    /// Every 180th frame while logged in, asks again for the claims kept that are not on their way.
    void claim_task(std::int64_t frame);

private:
    void send(const Json& claim, ClaimDone done);
    void settle(const Json& claim, int result, const Json& reply, const ClaimDone& done);
    double grant(const ClaimGoods& goods, const Json& reply);

    Player& player_;
    /// The keys of the claims whose request is on its way, or waits for the disk.
    std::set<std::string, std::less<>> asking_;
};

} // namespace zizovu
