/*
 * Checks the core helpers at their boundaries, mostly against literal results. The tests share no
 * state and can run in any order; the weighted draw uses a fixed seed, so its counts repeat from
 * run to run.
 */
#include "core/BuildSettings.h"
#include "core/Calendar.h"
#include "core/Geometry.h"
#include "core/Json.h"
#include "core/Random.h"
#include "core/Steps.h"
#include "core/Text.h"
#include "core/Weak.h"
#include "core/crypto.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace zizovu {
namespace {

using Texts = std::vector<std::string>;

TEST(Text, SplitKeepsEmptyPiecesButNotATrailingOne)
{
    EXPECT_EQ(split("1_2;1_3", ';'), (Texts{"1_2", "1_3"}));
    EXPECT_EQ(split(";a;;b;", ';'), (Texts{"", "a", "", "b"}));
    // An empty text still gives one piece, so callers may take back() of the result.
    EXPECT_EQ(split("", ';'), Texts{""});
}

TEST(Text, SizeCountsCharactersOfEveryWidth)
{
    // Seven bytes of UTF-8 make three characters here: 3 + 3 + 1. The next line has nine bytes and
    // four characters.
    EXPECT_EQ(text_size("宝石a"), 3);
    EXPECT_EQ(text_size("éé😀x"), 4);
}

TEST(Text, Base64PadsAndRefusesOtherSymbols)
{
    // Lengths of one, two and three bytes cover both paddings and none; the last text has bytes
    // above 127.
    for (const auto& [bytes, text] : std::map<std::string, std::string>{
             {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xff\xfe\xfd\xfc", "//79/A=="}}) {
        EXPECT_EQ(base64Encode(bytes), text);
        EXPECT_EQ(base64Decode(text), bytes);
    }
    EXPECT_FALSE(base64Decode("Zm*v"));
}

TEST(Json, WrongTypesAndAbsurdValuesReadAsNothing)
{
    const auto value = json::parse(R"({"id": "007", "huge": 1e30, "name": 12, "rows": {}})");
    EXPECT_EQ(json::integer(value, "id"), 7);
    EXPECT_EQ(json::text(value, "name"), "12");
    EXPECT_FALSE(json::integer(value, "huge"));
    // The id is a text and has no fields; looking inside it yields nothing and does not throw.
    EXPECT_FALSE(json::integer(json::field(value, "id"), "inner"));
    EXPECT_TRUE(json::list(value, "rows").empty());
    EXPECT_TRUE(json::parse(std::string(9999, '[') + std::string(9999, ']')).is_null());
}

TEST(Json, RefusesOnlyWhatNestsDeeperThanSixtyFourLevels)
{
    const auto nested = [](int depth, std::string_view inside = "") {
        return std::string(depth, '[') + std::string(inside) + std::string(depth, ']');
    };
    std::string error;
    EXPECT_TRUE(json::parse(nested(65), &error).is_null());
    EXPECT_EQ(error, "nested too deep");
    EXPECT_TRUE(json::parse(nested(64)).is_array());
    // Brackets in a text, escaped quotes among them, are letters.
    EXPECT_EQ(json::parse(nested(64, R"("\"[[{")")).flatten().begin()->get<std::string>(), R"("[[{)");
}

TEST(Cipher, ShiftsAndReversesBehindAMarker)
{
    // Positions count from 1. For 'a' at position 1 the sum is 97 + 1 + 107 + 1 = 206, plus the
    // addend, modulo 255.
    const auto shifted = [](int byte, int position) {
        return static_cast<char>((byte + position + 'k' + 1 + build_settings::cipher_addend) % 255);
    };
    // The last character comes first behind the marker.
    EXPECT_EQ(crypto::encrypt("k", "ab"), (std::string("/.-=&@0") + shifted('b', 2) + shifted('a', 1)));
    for (const auto mode : {crypto::mode_normal, crypto::mode_base16})
        for (const auto& text : Texts{"", R"({"name":"宝石"})", std::string(700, '\xfe')})
            EXPECT_EQ(crypto::decrypt("key", crypto::encrypt("key", text, mode)), text);
    // A text with only part of the marker is not taken for a cipher and comes back as it was.
    EXPECT_EQ(crypto::decrypt("key", "/.-=&"), "/.-=&");
}

TEST(Random, WeightedDrawSkipsZeroWeightsAndMayFallShort)
{
    Random random(1);
    std::map<std::optional<std::size_t>, int> counts;
    for (int draw = 0; draw < 10000; ++draw)
        ++counts[random.random_value(std::array{60, 0, 30})];
    // The weights add up to 90 and are measured against 100: of 10000 draws about 6000 take the
    // first, 3000 the third, and 1000 take none.
    EXPECT_NEAR(counts[0], 6000, 200);
    EXPECT_EQ(counts[1], 0);
    EXPECT_NEAR(counts[std::nullopt], 1000, 200);
    // The last six digits, 765430, read backwards are 034567.
    EXPECT_EQ(seedFromTime(1798765430), 34567u);
}

TEST(Steps, DelaysRoundUpAndAThrottleWaitsItsInterval)
{
    // At 60 steps a second 0.1 s is exactly 6, while 0.101 s is 6.06 and rounds up to 7.
    EXPECT_EQ(stepsFor(0.1), 6);
    EXPECT_EQ(stepsFor(0.101), 7);
    Throttle throttle;
    EXPECT_FALSE(throttle.check_interval(4, 5));
    EXPECT_TRUE(throttle.check_interval(6, 5));
    // The grant at 6 started a new wait, and 11 is just 5 later: an interval exactly met is not
    // enough.
    EXPECT_FALSE(throttle.check_interval(11, 5));
}

TEST(Calendar, DaysEndAtLocalMidnightAndDatesShowSixteenHoursLater)
{
    const Time midnight = get_today_time(1798765430);
    EXPECT_TRUE(IsToday(midnight, ManualClock(midnight + one_day_time - 1)));
    EXPECT_FALSE(IsToday(midnight - 1, ManualClock(midnight)));
    // 61 s after midnight is 00:01:01, shown sixteen hours on. The date before the day sign is
    // left open.
    EXPECT_TRUE(show_date(midnight + 61)->ends_with("日16时1分1秒"));
    EXPECT_EQ(countdownText(3599), "59:59");
    EXPECT_EQ(countdownText(3600), "01:00:00");
}

TEST(Geometry, AnglesRunFromAboveZeroTo360)
{
    // A full turn reads as 360, which leaves 0 for the vector without a direction.
    EXPECT_EQ(getAngle({1, 0}), 360);
    EXPECT_EQ(getAngle({0, -1}), 270);
    EXPECT_EQ(getAngle({}), 0);
}

TEST(Weak, HandlesAndGuardsNoticeThatTheObjectHasGone)
{
    struct Thing : Mortal {};
    auto thing = std::make_unique<Thing>();
    const Weak<Thing> handle = *thing;
    int calls = 0;
    auto count = thing->guard([&](int by) { calls += by; });
    count(1);
    thing.reset();
    // The guarded call does nothing once the object is gone, so the sum stays 1 and not 11.
    count(10);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(handle);
}

} // namespace
} // namespace zizovu
