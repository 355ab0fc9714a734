/*
 * Tests how a request to the server that concerns goods is kept under "claims" in the record until
 * an answer settles it. The fixture logs in to a scripted server, asks for an award and reads back
 * the claim_key of the requests sent. A step takes in HTTP answers first and flushes files after,
 * so a claim saved beforehand is sent in one step and answered in the next, which is why the tests
 * step twice. A reply left out stands for a server that did not answer.
 */
#include "tests/player/Device.h"

namespace zizovu {
namespace {

constexpr auto award_reply = R"({"result": 1, "msg": "领取成功"})";

struct ClaimsTest : Scripted {
    void claimAward()
    {
        start();
        loginWith(R"({"login_count": 1, "login_award": 1})");
        // The award string is worth 10 diamonds in the checks below. The callback also runs when
        // no answer comes, so answered counts finished requests rather than grants.
        player->account.get_login_award("1_2_10", [this](double) { ++answered; });
    }
    /// Each claim sent so far, by its key.
    std::vector<std::string> keys() const
    {
        std::vector<std::string> found;
        for (const auto& request : http.requests("getLoginAward"))
            found.push_back(json::text(request, "claim_key").value_or(""));
        return found;
    }
    int money() const { return player->record.user_money_get(); }

    int answered = 0;
};

TEST_F(ClaimsTest, AClaimIsSentOnlyOnceItIsOnDiskAndIsGrantedOnceItsAnswerComes)
{
    http.replies["getLoginAward"] = award_reply;
    claimAward();
    EXPECT_TRUE(keys().empty()) << "sent before the disk holds it";
    EXPECT_EQ(stored().at("claims").size(), 1);

    step(2);
    ASSERT_EQ(keys().size(), 1);
    EXPECT_FALSE(keys().front().empty());
    EXPECT_EQ(money(), 10);
    EXPECT_EQ(answered, 1);
    EXPECT_FALSE(stored().contains("claims")) << "settled in the same write as its goods";
    EXPECT_EQ(stored().at("money"), 10);
}

TEST_F(ClaimsTest, AClaimWithNoAnswerIsAskedAgainWithItsKeyUntilOneComes)
{
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "at the next start" : "on the same run");
        // The player is ended before the file is written, because its ending can still save the
        // record and would overwrite the blank one.
        player.reset();
        home.write("user_data", "{}");
        http.replies.erase("getLoginAward");
        // Requests pile up over both rounds: the second begins with 2, so its first try is
        // keys()[2] and its retry keys()[3].
        const auto before = keys().size();
        answered = 0;
        claimAward();
        step(2);
        ASSERT_EQ(keys().size(), before + 1);
        EXPECT_EQ(money(), 0) << "no answer";
        EXPECT_EQ(answered, 1);
        if (restarted) {
            start();
            loginWith();
        }
        http.replies["getLoginAward"] = award_reply;
        step(180);
        ASSERT_EQ(keys().size(), before + 2);
        EXPECT_EQ(keys().back(), keys()[before]) << "the server answers a key it knows with its first result";
        EXPECT_EQ(money(), 10);
        EXPECT_THAT(player->shown, testing::Contains("之前领取的奖励已到账"));
        step(360);
        EXPECT_EQ(keys().size(), before + 2) << "a settled claim is not asked again";
        EXPECT_EQ(money(), 10);
    }
}

TEST_F(ClaimsTest, AHatcheryPriceIsPaidBackOnlyWhenTheServerRefuses)
{
    start();
    loginWith(R"({"level": 30})");
    player->record.user_money_change(100);
    http.replies["acc_egg"] = R"({"result": 0, "msg": "蛋蛋已是最高级，不能再升级了"})";
    player->eggs.acc_egg(1, 10, [](const Eggs::Outcome&) {});
    // The price is taken as the work is asked for, 100 - 10 = 90, before any answer; the refusal
    // then brings the 100 back.
    EXPECT_EQ(money(), 90);
    step(2);
    EXPECT_EQ(money(), 100) << "refused";

    http.replies.erase("acc_egg");
    player->eggs.acc_egg(1, 10, [](const Eggs::Outcome&) {});
    step(2);
    EXPECT_EQ(money(), 90) << "not answered: perhaps the server did the work";
    EXPECT_EQ(stored().at("claims").size(), 1);
}

TEST_F(ClaimsTest, AnotherAccountsClaimWaitsForThatAccountAndWorkPaidForIsNoRewardArrived)
{
    start();
    loginWith(R"({"level": 30})");
    player->record.user_money_change(100);
    player->eggs.acc_egg(1, 10, [](const Eggs::Outcome&) {});
    step(2);
    ASSERT_EQ(sent("acc_egg"), 1) << "not answered";

    http.replies["acc_egg"] = R"({"result": 1, "srv_time": 1700000000, "user_eggs": {}})";
    // User 26 logs in while user 25's claim is still in the record. It is neither sent nor dropped
    // in 360 frames, though a reply that would settle it is ready.
    start();
    loginWith(R"({"user_id": 26})");
    step(360);
    EXPECT_EQ(sent("acc_egg"), 1) << "asked for in the name of the account logged in now";
    EXPECT_EQ(stored().value("claims", Json::array()).size(), 1);

    start();
    loginWith();
    step(180);
    EXPECT_EQ(sent("acc_egg"), 2);
    EXPECT_FALSE(stored().contains("claims"));
    EXPECT_THAT(player->shown, testing::Not(testing::Contains("之前领取的奖励已到账")));
}

} // namespace
} // namespace zizovu
