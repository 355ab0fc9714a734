/*
 * Carries a claim from request to settled goods, with the record as its lasting store. ask()
 * stores the claim and sends it after the write; settle() takes it out of the record and grants or
 * refunds. claim_task() joins the same path at send() for stored claims that are not in asking_.
 * That set lives only in memory, so after a restart every stored claim is open to being asked
 * again.
 */
#include "client/player/Claims.h"

#include "client/player/Player.h"
#include "core/Random.h"

namespace zizovu {
namespace {

constexpr int frames_between_claims = 180;
constexpr auto key_field = "claim_key";

// Fields at their default are left out, and readGoods puts the same defaults back.
Json toJson(const ClaimGoods& goods)
{
    Json object = Json::object();
    if (!goods.award.empty())
        object["award"] = goods.award;
    if (goods.pet_from_reply)
        object["pet_from_reply"] = true;
    if (goods.price != 0)
        object["price"] = goods.price;
    if (goods.only_one_succeeds)
        object["only_one_succeeds"] = true;
    return object;
}

ClaimGoods readGoods(const Json& object)
{
    return {.award = json::text(object, "award").value_or(""),
            .pet_from_reply = json::field(object, "pet_from_reply") == true,
            .price = json::integer(object, "price").value_or(0),
            .only_one_succeeds = json::field(object, "only_one_succeeds") == true};
}

std::string keyOf(const Json& claim)
{
    return json::text(claim, "key").value_or("");
}

} // namespace

Claims::Claims(Player& player) : player_(player) {}

void Claims::ask(Json request, const ClaimGoods& goods, ClaimDone done)
{
    const auto key = uniqueKey();
    request[key_field] = key;
    Json claim{{"key", key}, {"request", std::move(request)}, {"goods", toJson(goods)}};
    // Marked before the write is finished, or claim_task could send the claim while it still waits
    // for the disk.
    asking_.insert(key);
    player_.record.keepClaim(claim);
    player_.record.write();
    // Asked before it is on disk, a claim could be answered and then forgotten by a game that dies.
    player_.files.afterWrites(guard([this, claim = std::move(claim), done = std::move(done)] { send(claim, done); }));
}

void Claims::claim_task(std::int64_t frame)
{
    if (frame % frames_between_claims != 0 || !player_.account.user_is_login())
        return;
    for (const auto& claim : player_.record.claims()) {
        const auto key = keyOf(claim);
        const auto& request = json::field(claim, "request");
        if (key.empty() || !request.is_object() || asking_.contains(key))
            continue;
        // Another account's goods wait for that account to log in on this device again.
        if (json::int64(request, "user_id") != player_.account.get_user_id())
            continue;
        player_.log.cclog("claim %s had no answer: asked again", key);
        asking_.insert(key);
        // Sent without `done`, which is how settle() knows that it has to announce the goods
        // itself.
        send(claim, {});
    }
}

void Claims::send(const Json& claim, ClaimDone done)
{
    // The claim is captured by copy: claim_task passes one that lives in the record, and settle()
    // drops it from there.
    player_.link.httpPost(json::field(claim, "request"),
                          guard([this, claim, done = std::move(done)](int result, const Json& reply) {
                              settle(claim, result, reply, done);
                          }));
}

void Claims::settle(const Json& claim, int result, const Json& reply, const ClaimDone& done)
{
    const auto key = keyOf(claim);
    // Comes off first, so that a claim without an answer can be picked up by claim_task again.
    asking_.erase(key);
    const auto goods = readGoods(json::field(claim, "goods"));
    // A result of 2 grants an ordinary claim but refuses a hatchery one.
    const bool granted = goods.only_one_succeeds ? result == 1 : result > 0;
    // A refusal comes with a result or a message; no answer at all, or one that does not read, has neither.
    const bool answered = granted || result != 0 || !reply.empty();
    double seconds = 0;
    // dropClaim is the gate against paying twice: if the key has already left the record, nothing
    // is granted or refunded, though `done` still hears the answer.
    if (answered && player_.record.dropClaim(key)) {
        if (granted)
            seconds = grant(goods, reply);
        else if (goods.price != 0)
            player_.record.user_money_change(goods.price);
        player_.record.write();
        if (!done && granted && (!goods.award.empty() || goods.pet_from_reply))
            player_.showNotice({"之前领取的奖励已到账"});
    }
    if (done)
        done(answered ? result : 0, reply, seconds);
}

double Claims::grant(const ClaimGoods& goods, const Json& reply)
{
    // A pet from the reply adds no animation time; only the award string does.
    if (const auto pet_type = json::integer(reply, "pet_id"); goods.pet_from_reply && pet_type)
        player_.record.user_create_pet(*pet_type);
    return goods.award.empty() ? 0 : player_.awards.set_award_strs(goods.award);
}

} // namespace zizovu
