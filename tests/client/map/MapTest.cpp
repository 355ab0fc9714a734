/*
 * Drives a running game to the map and compares what the map shows with what the player's record
 * holds. OnTheMap sets the level reached, arrives and closes the greetings, so that a test starts
 * on a bare map. Tests then change the record, the settings or the game's clock, and often go back
 * through a blank screen, because offers, rewards and unlocked levels appear on arrival. Taps,
 * flights and dialogs need frames to finish, so the waits between steps are part of each test.
 */
#include "client/common/Navigation.h"
#include "client/map/ArrivalChooser.h"
#include "client/map/FriendStack.h"
#include "core/Text.h"
#include "engine/widgets/ScrollView.h"
#include "tests/support/Traveller.h"

namespace zizovu {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// A player who has got to `level` and stands on a map with no dialog open.
struct OnTheMap : TestGame, Traveller {
    // TestGame has to stay the first base, because Traveller is built on the running game. Options
    // passed by a test replace the whole default, so a test that wants the default channel must
    // name it again.
    explicit OnTheMap(int level = 1, AppOptions options = {.channel = std::string(g_ch_id_dorvel)})
        : TestGame(std::move(options)), Traveller(static_cast<TestGame&>(*this))
    {
        waitUntil([&] { return shows("starBtn"); });
        // The record holds the last level finished, one below the level the player stands on. It
        // is set before arrive so that the map is built for it.
        record.user_set_level(level - 1);
        arrive();
        greetings = dismissDialogs();
    }

    void returnToMap(std::optional<int> level_id = {})
    {
        // Leaving for a blank screen first makes the map arrive anew. With level_id given, the
        // arrival goes on to that level's dialog.
        startBlank();
        gobackToMenu(game(), level_id);
        waitForMap();
    }
    /// The greetings of a return to the map, which the map must have foreseen to have their pictures ready.
    Texts returnToBeGreeted()
    {
        // Both forecasts must be taken before the return, because showing a greeting can use it up
        // and change the answer.
        const bool award = ArrivalChooser::awardsLogin(game());
        const bool offer = ArrivalChooser::mayOffer(game());
        returnToMap();
        auto greetings = dismissDialogs();
        EXPECT_EQ(award, std::ranges::count(greetings, "LoginAwardPanel") == 1);
        // An offer is any greeting other than the login award, so the forecast must be true
        // exactly when the awards are fewer than all greetings.
        EXPECT_EQ(offer, std::ranges::count(greetings, "LoginAwardPanel") < std::ssize(greetings));
        return greetings;
    }
    void setDiamonds(int count) { record.user_money_change(count - record.user_money_get()); }
    int power() { return record.user_power_get().points; }

    Record& record = game().record;
    Texts greetings;
};

TEST(Map, PowerDiamondsAndStarsAreRightOnTheWayIntoChapterTwoAndAfterARestart)
{
    // Two games share this folder one after the other. The inner block ends the first before the
    // second starts and reads what was saved.
    const TempFolder home;
    int diamonds = 0;
    int stars = 0;
    int power = 0;
    {
        OnTheMap map(1, {.home = home.path()});
        diamonds = map.record.user_money_get();
        for (int level_id = 1; level_id <= 10; ++level_id) {
            map.winLevel(level_id);
            const int won = map.record.user_get_level_recode(level_id)->star;
            // Entering a level costs one power and three stars give one back, up to max_power. The
            // text on the map is compared with this after the level is left.
            power = std::min(map.power() + (won == 3), max_power);
            EXPECT_TRUE(level_id > 1 || map.power() == 4);
            // Diamonds are credited on the way back, one for each star. The running total is
            // raised inside the check that follows leaveBy.
            EXPECT_EQ(map.record.user_money_get(), diamonds) << "the reward waits for its flight";
            map.leaveBy("nextBtn");
            stars += won;
            EXPECT_EQ(map.text("moneyLayer/textLabel"), std::to_string(diamonds += won));
            EXPECT_EQ(map.text("powerLayer/textLabel"), std::to_string(power));
            EXPECT_EQ(map.isOpen("GuidePanel"), level_id == 2 || level_id == 5) << level_id;
        }
        EXPECT_EQ(map.text("levelPanel/titleLabel"), "第11关");
    }
    // The constructor sets the level reached to 0 again, but that does not lower the saved one:
    // level 11 is open and 12 still locked.
    OnTheMap map(1, {.home = home.path()});
    EXPECT_TRUE(map.shows("qvui_scene02/11Panel/scene") && map.shows("12Panel/lock"));
    EXPECT_EQ(std::tuple(map.record.user_money_get(), map.record.user_star_get(), map.power()),
              std::tuple(diamonds, stars, power));
}

TEST(Map, ArrivalOffersFollowTheChannel)
{
    // Matches a list of exactly one dialog, whichever of the two it is.
    const auto an_offer = ElementsAre(AnyOf("LimitGiftPanel", "BuyPanel"));
    for (const auto channel :
         {g_ch_id_yqgame, g_ch_id_zx, g_ch_id_hubok, g_ch_id_senla, g_ch_id_vornvasp, g_ch_id_dorvel, g_ch_id_pomsel}) {
        SCOPED_TRACE(channel);
        OnTheMap map(1, {.channel = std::string(channel)});
        EXPECT_EQ(map.greetings, Texts{"LoginAwardPanel"});
        if (channel == g_ch_id_dorvel || channel == g_ch_id_pomsel)
            EXPECT_EQ(map.returnToBeGreeted(), Texts{});
        else
            EXPECT_THAT(map.returnToBeGreeted(), an_offer);
        // A second return brings nothing on these channels, whether or not the first had an offer.
        EXPECT_EQ(map.returnToBeGreeted(), Texts{});
    }
    OnTheMap other(1, {.channel = "other"});
    EXPECT_EQ(other.greetings,
              (Texts{"LoginAwardPanel", "LimitGiftPanel", "NewGiftPanel", "BuyPanel", "AdvertisingPanel"}));
    // On a return two of the offers come back, while the login award, BuyPanel and
    // AdvertisingPanel do not.
    EXPECT_EQ(other.returnToBeGreeted(), (Texts{"LimitGiftPanel", "NewGiftPanel"}));
}

TEST(Map, TheStagesOfTheOffersAfterTheLoginAwardAreAskedForAsItCloses)
{
    TestGame game({.channel = "other"});
    Traveller traveller(game);
    // True once the resources hold a texture from greetings.png, which shows that the pictures
    // have been asked for.
    const auto stages_asked_for = [&] {
        return std::ranges::any_of(game.game().engine.resources().heldTextures(),
                                   [](const auto& held) { return held.file.filename() == "greetings.png"; });
    };
    // The steps of OnTheMap are repeated by hand because its constructor would close the very
    // award that is watched here.
    game.waitUntil([&] { return game.shows("starBtn"); });
    game.game().record.user_set_level(0);
    traveller.arrive();
    ASSERT_EQ(traveller.topDialog(), "LoginAwardPanel");
    EXPECT_FALSE(stages_asked_for()) << "the award draws none of them";
    game.tap("getBtn");
    // The wait also ends if the award closes first, and the next check then fails. Passing means
    // that the pictures were asked for while the award was still on top.
    game.waitUntil([&] { return stages_asked_for() || traveller.topDialog() != "LoginAwardPanel"; }, "the stages");
    EXPECT_EQ(traveller.topDialog(), "LoginAwardPanel");
    game.waitUntil([&] { return traveller.topDialog() == "LimitGiftPanel"; }, "the offer");
}

TEST(Map, ARewardWithoutANodeIsCreditedAndTheArrivalGoesOn)
{
    OnTheMap map(50);
    map.setDiamonds(0);
    // Level 2 has no node on the chapter shown to a player at level 50, so no reward can fly from
    // it. The 3 diamonds must still arrive and level 50's dialog still open.
    map.game().lv_reward = {.level_id = 2, .got_diamond = 3};
    map.returnToMap(50);
    EXPECT_EQ(map.record.user_money_get(), 3);
    EXPECT_TRUE(map.isOpen("LevelPanel"));
}

TEST(Map, WithoutPowerTheShopOpensAndTheLevelsDialogReturns)
{
    OnTheMap map(7);
    // Uses up the full 5 points. One point takes 1800 seconds to return, so the label reads 29:59
    // a second later.
    map.record.user_power_change(-5);
    map.setDiamonds(20);
    map.seconds(1);
    EXPECT_EQ(map.text("powerLayer/timeLabel"), "29:59");
    map.press("07Panel/scene");
    // Reading the toasts also takes them away, so the next reading holds only what the start
    // button brings up.
    map.toasts();
    map.press("levelPanel/actionBtn", 2);
    EXPECT_EQ(map.toasts(), Texts{"体力不足了,亲."});
    EXPECT_EQ(map.dialogs(), Texts{"ShopPanel"});

    map.press("item_01/actionBtn", 3);
    EXPECT_EQ(map.text("levelPanel/titleLabel"), "第7关");
    map.enterLevel(7);
    // Both are spent: the 20 diamonds went on power in the shop, and the start of the level used
    // what they bought.
    EXPECT_EQ(map.power() + map.record.user_money_get(), 0);
}

TEST(Map, APetOfATypeThatTheTableLacksStaysInTheRecordWhileAnotherPlays)
{
    const TempFolder home;
    // The chosen pet 1 is of type 26, which the table lacks, so pet 2 plays in its place. The list
    // must still be written back unchanged, with the unknown pet in it.
    const auto pets = R"([[1, 26], [2, 4]])"_json;
    home.write("user_data", Json{{"level", 3}, {"pet_list", pets}, {"select_pet_id", 1}}.dump());
    OnTheMap map(3, {.home = home.path(), .channel = std::string(g_ch_id_dorvel)});
    map.enterLevel(3);
    map.waitUntil([&] { return map.shows("giftCard"); });
    EXPECT_EQ(map.text("petName"), "抱抱熊");
    EXPECT_EQ(map.power(), max_power - 1);
    EXPECT_EQ(map.record.toJson()["pet_list"], pets);
}

TEST(Map, BoostersReserveDiamondsAndAreOnlyPaidAtTheStart)
{
    OnTheMap map(7);
    // The first booster reserves 25, leaving 79 - 25 = 54. The second costs 55, one more than is
    // left, so the offer to buy diamonds opens.
    map.setDiamonds(79);
    map.press("07Panel/scene");
    map.press("propItem_01/item");
    EXPECT_EQ(map.text("moneyLayer/textLabel"), "54");
    map.press("propItem_02/item", 2);
    EXPECT_EQ(map.dismissDialogs(), Texts{"BuyPanel"});
    // The label is back at 79, so the reservation was let go without a payment. The second booster
    // can now be taken alone.
    EXPECT_EQ(map.text("moneyLayer/textLabel"), "79");

    map.press("propItem_02/item");
    map.enterLevel(7);
    // Payment is made at the start: 79 - 55 = 24.
    EXPECT_EQ(map.record.user_money_get(), 24);
    EXPECT_EQ(map.level()->levelRun().budget().movesLeft(), 58 + 10 + 1) << "the level's, the booster's and the pet's";
}

TEST(Map, AStartThatCanNoLongerPayForItsBoostersSpendsNothing)
{
    OnTheMap map;
    map.setDiamonds(25);
    map.press("01Panel/scene");
    map.press("propItem_01/item");
    // The booster was chosen with exactly its price of 25 in hand. Taking one diamond away
    // afterwards makes the start check the price again, and it must refuse before it takes any
    // power.
    map.setDiamonds(24);
    map.toasts();
    map.press("levelPanel/actionBtn", 3);
    EXPECT_EQ(map.toasts(), Texts{"宝石不够"});
    EXPECT_TRUE(map.shows("propItem_01/tick"));
    EXPECT_EQ(map.text("moneyLayer/textLabel"), "24");
    EXPECT_EQ(map.power(), max_power);
}

TEST(Map, TheSelectorOpensOnlyTheChaptersReached)
{
    OnTheMap map(12);
    map.press("openBtn");
    EXPECT_EQ(map.text("scene_01/starNum"), "0/33");
    // Level 12 lies in the second chapter, so the third is out of reach: the tap leaves the second
    // chapter shown and the selector open.
    map.press("scene_03/island");
    EXPECT_TRUE(map.shows("qvui_scene02") && map.shows("BGPanel"));
    // A chapter already reached closes the selector, and the choice is kept in the settings.
    map.press("scene_01/island");
    EXPECT_TRUE(map.shows("qvui_scene01") && !map.shows("BGPanel"));
    EXPECT_EQ(map.game().settings.conf_get("select_scene_id"), "1");
}

TEST(Map, AChapterChosenOnTheSelectorShowsThePlayersLevelClearOfTheBars)
{
    OnTheMap map(17, {.size = {360, 640}, .channel = std::string(g_ch_id_dorvel)});
    // The node must lie wholly between the bars: its foot at or above the top of petButton, its
    // head at or below the foot of moneyLayer.
    const auto between_bars = [&](std::string_view node) {
        const auto box = map.box(map.node(node));
        return box.origin.y >= map.box(map.node("petButton")).top() &&
               box.top() <= map.box(map.node("moneyLayer")).origin.y;
    };
    // Goes to the first chapter and back, so that the second is shown by choice on the selector
    // and not by the arrival.
    for (const auto* island : {"scene_01/island", "scene_02/island"}) {
        map.press("openBtn");
        map.press(island);
    }
    EXPECT_TRUE(map.shows("qvui_scene02") && between_bars("17Panel"));
    // A chapter without the player's level opens at its foot.
    map.press("openBtn");
    map.press("scene_01/island");
    EXPECT_TRUE(between_bars("01Panel"));
}

TEST(Map, ANewChapterIsAnnouncedOnceOnTheSelectorAndOnItsFirstNode)
{
    OnTheMap map(10);
    // With level 10 finished, level 11 opens the second chapter. The map still shows the first,
    // and a red dot on the selector's button points to the news.
    map.record.user_set_level(10);
    map.returnToMap();
    EXPECT_TRUE(map.shows("qvui_scene01") && map.shows("openBtn/redDot"));
    map.press("openBtn");
    // Opening the selector uses up the dot, and the announcement moves on to the island and then
    // to the chapter itself.
    EXPECT_TRUE(map.shows("scene_02/unlock") && !map.shows("openBtn/redDot"));
    map.press("scene_02/island", 0.5);
    EXPECT_TRUE(map.shows("qvui_scene02/unlock"));
}

TEST(Map, ANodeTappedDuringTheRewardsFlightKeepsItsDialog)
{
    OnTheMap map(8);
    map.game().lv_reward = {.level_id = 7, .got_diamond = 1};
    map.startBlank();
    // Called directly and not through returnToMap, so that the test can step in while the reward
    // still flies. The arrival was to open level 8, and the player's tap on 7 has to win.
    gobackToMenu(map.game(), 8);
    map.waitUntil([&] { return map.shows("flyingReward"); });
    map.press("07Panel/scene", 2);
    EXPECT_EQ(map.dialogs(), (Texts{"LevelPanel", "RankingPanel"}));
    EXPECT_EQ(map.text("levelPanel/titleLabel"), "第7关");
}

TEST(Map, TheBarsGiveWayToADialogAndComeBackToTheirPlaces)
{
    OnTheMap map;
    const auto places = [&] { return std::pair(map.node("moneyLayer").position(), map.node("petButton").position()); };
    const auto [top, bottom] = places();
    // Each row names the button, what closes its dialog again and how far the top bar moves. The
    // level's dialog leaves the top bar in place, while the bottom bar sinks by 180 in all three
    // cases.
    for (const auto& [button, closer, top_shift] : {std::tuple("awardButton", "closeBtn", 180),
                                                    {"01Panel/scene", "levelPanel/closeBtn", 0},
                                                    {"openBtn", "openBtn", 180}}) {
        SCOPED_TRACE(button);
        map.press(button);
        EXPECT_NEAR(places().first.y, top.y + top_shift, 0.01);
        EXPECT_NEAR(places().second.y, bottom.y - 180, 0.01);
        map.press(closer);
        // Distances cannot be negative, so a sum near 0 means that both bars are back where they
        // began.
        EXPECT_NEAR(distance(places().first, top) + distance(places().second, bottom), 0, 0.01);
    }
}

TEST(Map, TheEggsNoticeGoesOnlyWithATouchOnTheEggsButtonEvenOnAWideScreen)
{
    OnTheMap map(6, {.size = {768, 1024}, .channel = std::string(g_ch_id_dorvel)});
    map.returnToMap(6);
    EXPECT_EQ(map.dialogs(), (Texts{"GuidePanel", "EggsHelpPanel"}));
    map.press("EggsHelpPanel/closeBtn");
    // The press beside the notice reaches neither the shop nor the notice's button: closing the
    // notice left the guide, which still takes the touch. A press on dandanButton does get
    // through.
    map.press("shopButton");
    EXPECT_EQ(map.dialogs(), Texts{"GuidePanel"});
    map.press("dandanButton");
    EXPECT_EQ(map.dialogs(), Texts{"EggsPanel"});

    // Guide and notice come once; the second return goes on to the level's dialog.
    map.returnToMap(6);
    EXPECT_EQ(map.dialogs(), (Texts{"LevelPanel", "RankingPanel"}));
}

TEST(Map, AWideWindowShowsTheMapFromEdgeToEdgeAndItsNodesTakeTheirTaps)
{
    OnTheMap map(3, {.size = {1100, 700}, .channel = std::string(g_ch_id_dorvel)});
    const auto screen = fullScreen(map.game().engine);
    // Allows 0.01 on each side for rounding in the scaled boxes.
    const auto covers = [&](const Node& node) {
        const auto box = map.box(node);
        return box.origin.x <= screen.origin.x + 0.01 && box.origin.y <= screen.origin.y + 0.01 &&
               box.right() >= screen.right() - 0.01 && box.top() >= screen.top() - 0.01;
    };
    auto& view = dynamic_cast<ScrollView&>(map.node("sceneLayer"));
    // Finds the painting by its picture, since it is not looked up by name. It must be among the
    // direct children, as the result is used without a check.
    const auto& painting = *std::ranges::find(map.node("qvui_scene01").children(), "map_01.png",
                                              [](const auto& child) { return child->shownPicture(); });
    // Both ends of the scroll are tried, as a painting that is too short would show its edge at
    // one of them. Ending at 0 leaves node 3 in reach for the tap below.
    for (const double percent : {100, 0}) {
        view.scrollToPercent(percent);
        EXPECT_TRUE(covers(view) && covers(*painting)) << percent;
    }

    map.press("03Panel/scene");
    EXPECT_EQ(map.text("levelPanel/titleLabel"), "第3关");
}

TEST(Map, TheLevelsDialogStandsClearOfTheRisenRankingFiguresWithItsPandaOnScreen)
{
    // The shortest screens are 800 points tall: the wide window's, and the small phone's a little more.
    for (const auto size : {Size{1100, 700}, Size{360, 640}}) {
        SCOPED_TRACE(size.width);
        OnTheMap map(1, {.size = size, .channel = std::string(g_ch_id_dorvel)});
        map.press("01Panel/scene", 2);
        // The first star takes the child from the iterator, the second the node from the child.
        // The picture must exist, because the end of the list is not checked for.
        const auto pictured = [&](const Node& parent, std::string_view picture) -> const Node& {
            return **std::ranges::find(parent.children(), picture,
                                       [](const auto& child) { return child->shownPicture(); });
        };
        // The pet comes once its sheet is decoded.
        const auto& pet = map.node("RankingPanel/pet");
        map.waitUntil([&] { return !pet.children().empty(); }, "the pet");
        // The top of the pet is the line that the dialog and its start button must stay above,
        // while the panda on the dialog must not pass the top of the screen.
        const float pet_top = map.box(*pet.children().front()).top();
        auto& panel = map.node("levelPanel");
        EXPECT_GT(map.box(map.node("levelPanel/actionBtn")).origin.y, pet_top);
        EXPECT_GT(map.box(panel).origin.y, pet_top);
        EXPECT_LE(map.box(pictured(panel, "peek_panda.png")).top(), fullScreen(map.game().engine).top());
    }
}

TEST(Map, TheRankingBesideALevelsDialogLetsItsSheetsGoWithTheMap)
{
    OnTheMap map(6);
    map.press("06Panel/scene", 2);
    // A plain tap followed by a wait for the level, so that the textures are counted after the map
    // and its dialogs have gone.
    map.tap("levelPanel/actionBtn");
    map.waitForScreen("MainGame");
    map.seconds(1);
    Texts held;
    for (const auto& texture : map.game().engine.resources().heldTextures())
        held.push_back(texture.file.filename().string());
    // Its bear and the heads of its rows; the level's own tutorial would ask for the bear again.
    EXPECT_THAT(held, Not(Contains(AnyOf("puppets.png", "head_icon.png"))));
}

TEST(Map, TheBottomButtonsWobbleWithinTheScreenOfASmallPhone)
{
    OnTheMap map(1, {.size = {360, 640}, .channel = std::string(g_ch_id_dorvel)});
    const float bottom = fullScreen(map.game().engine).origin.y;
    // Starts at the largest float, so the first frame always sets it. The foot of both captions is
    // then followed through 2.5 seconds, since a wobble may dip between two single looks.
    float lowest = std::numeric_limits<float>::max();
    for (int frame = 0; frame < stepsFor(2.5); ++frame) {
        map.frames(1);
        for (const auto* caption : {"petButton/caption", "shopButton/caption"})
            lowest = std::min(lowest, map.box(map.node(caption)).origin.y);
    }
    EXPECT_GE(lowest, bottom);
}

TEST(Map, AfterALossSomeChannelsPutOneOfferOverTheLevelsDialog)
{
    for (const auto& [channel, offers] : {std::pair(g_ch_id_vornvasp, 1U), {g_ch_id_yqgame, 0U}}) {
        OnTheMap map(1, {.channel = std::string(channel)});
        // The mark of a lost game serves one arrival: the first return may bring the offer, the
        // second must bring none.
        map.game().lost_game = true;
        map.returnToMap(1);
        EXPECT_EQ(map.dismissDialogs().size(), offers) << channel;
        map.returnToMap(1);
        EXPECT_EQ(map.dismissDialogs(), Texts{}) << channel;
    }
}

TEST(Map, FriendsOnOneLevelFanOutAndFoldIn)
{
    TestGame game;
    game.startBlank();
    game.seconds(1);
    // The third friend has neither name nor stars and is shown as 某人 with 0; the second lacks just
    // the stars.
    const std::vector<FriendRow> rows{{.user_name = "甲", .star = 9}, {.user_name = "乙"}, {}};
    auto& stack =
        game.game().scene.root().add<FriendStack>({.at = {240, 300}, .name = "stack"}, game.game(), rows, false);
    const auto shownHeads = [&] { return std::ranges::count_if(stack.children(), &Node::visible); };
    // Folded, the stack shows two of its three heads.
    EXPECT_EQ(shownHeads(), 2);
    // The press follows with no wait, while the stack is still fanning out, and must not fold it
    // again.
    game.tap(stack);
    game.press("stack");
    EXPECT_EQ(shownHeads(), 3) << "the second tap came too soon";
    EXPECT_EQ(game.text("stack"), "乙0某人0甲9");
    game.press("stack");
    EXPECT_EQ(shownHeads(), 2);
}

TEST(Map, ThePromotionRunsThreeDaysAndRestsOne)
{
    OnTheMap map;
    // The hours left drop by 24 a day: 59, 35, 11. On the fourth day nothing is shown, and on the
    // fifth the count starts again at 59.
    for (const auto* hours : {"59", "35", "11", "", "59"}) {
        EXPECT_EQ(map.shows("giftPanel1") ? map.text("giftPanel/timeLabel").substr(0, 2) : "", hours);
        map.clock().advance(one_day_time);
        map.returnToMap();
    }
}

TEST(Map, TimesSetWhileTheClockRanAheadServeOnceItIsSetRight)
{
    OnTheMap map;
    constexpr Time ten_years = 3652 * one_day_time;
    map.clock().advance(ten_years);
    // Both the refill of power and the promotion now carry times ten years ahead. Once the clock
    // is set back, they would count down for years if they were taken as they stand.
    map.record.user_power_change(-1);
    map.returnToMap();
    map.clock().advance(-ten_years);
    map.returnToMap();
    const auto secondsShown = [&](std::string_view label) {
        Time seconds = 0;
        // Folds the parts in base 60, whether there are minutes or hours in front: "29:59" gives
        // 29 * 60 + 59 = 1799.
        for (const auto& part : split(map.text(label), ':'))
            seconds = seconds * 60 + std::stoll(part);
        return seconds;
    };
    struct Countdown {
        std::string_view label;
        Time interval;
    };
    // Neither countdown may be longer than its whole interval, half an hour for a point of power
    // and three days for the promotion.
    for (const auto& [label, interval] :
         {Countdown{"powerLayer/timeLabel", 1800}, Countdown{"giftPanel/timeLabel", 3 * one_day_time}})
        EXPECT_LE(secondsShown(label), interval) << label << " shows " << map.text(label);
    map.clock().advance(1800);
    map.seconds(1);
    EXPECT_EQ(map.text("powerLayer/textLabel"), "5");
}

TEST(Map, TheMissionsAndThePromotionEndAtMidnightAndTheMissionsReturnAtSix)
{
    OnTheMap map;
    // Counted from the start of today, since the promotion runs for three calendar days and not
    // for 72 hours from the first visit.
    const Time midnight = get_today_time(map.clock().now()) + 3 * one_day_time;
    const auto shownAt = [&](Time time) {
        // The clock moves by differences, so the time wanted is turned into one. The return
        // rebuilds the map for that moment.
        map.clock().advance(time - map.clock().now());
        map.returnToMap();
        return std::pair(map.shows("newmission"), map.shows("giftPanel"));
    };
    EXPECT_EQ(shownAt(midnight - 10), std::pair(true, true));
    EXPECT_THAT(map.text("newmission/timeLabel"), testing::MatchesRegex("00:0[0-9]"));
    // Midnight passes with the map open, so both must vanish by themselves, without a return.
    map.seconds(10);
    EXPECT_FALSE(map.shows("newmission") || map.shows("giftPanel") || map.shows("giftPanel1"));
    // A minute before six neither is back. At six the missions return, while the promotion rests
    // for the whole of its fourth day.
    EXPECT_EQ(shownAt(midnight + 6 * one_hour_time - 60), std::pair(false, false));
    EXPECT_EQ(shownAt(midnight + 6 * one_hour_time), std::pair(true, false));
}

TEST(Map, AMissionDayIsPlayedToItsChestAndRenewed)
{
    OnTheMap map;
    auto& missions = map.game().missions;
    map.game().settings.conf_set("new_mission_reward_id", 6);
    map.press("newmission/newGifBtn");
    map.press("MissionLevelPanel/getBtn");
    // The twelve missions are levels 71 to 82. Before entry 1 is won, level 72 must be locked, and
    // so on; entry 12 has no successor to look at. The two ways of leaving alternate, so both are
    // shown to unlock the next level.
    for (int entry = 1; entry <= 12; ++entry) {
        EXPECT_TRUE(entry == 12 || map.shows(fmt::format("{}Panel/lock", 71 + entry)));
        map.winLevel(70 + entry);
        map.leaveBy(entry % 2 ? "nextBtn" : "WinPanel/closeBtn");
    }
    // Missions must not move the player's own progress on the map.
    EXPECT_EQ(map.record.user_get_level(), 1);

    map.setDiamonds(0);
    // Pressed without a wait and left at once, so the map goes while the reward flies. The second
    // press must not credit it again.
    map.press("award", 0);
    map.returnToMap();
    map.press("award");
    EXPECT_EQ(map.record.user_money_get(), 200) << "once, though the map went during the flight";

    missions.new_mission = false;
    // Moves to seven o'clock on the next morning, an hour after the missions return. The day's
    // start plus one day and seven hours is the goal, and the present time is taken off to get the
    // difference.
    map.clock().advance(get_today_time(map.clock().now()) + one_day_time + 7 * one_hour_time - map.clock().now());
    map.returnToMap();
    map.press("newmission/newGifBtn", 2);
    EXPECT_EQ(map.dialogs(), (Texts{"MissionLevelPanel", "GuidePanel"}));
    // A tap in the corner sends the guide away, so that the button under it can be pressed.
    map.tap(Vec2{5, 5});
    map.press("MissionLevelPanel/getBtn");
    // Level 72 was won yesterday, so its lock proves that the new day began from the first
    // mission.
    EXPECT_TRUE(map.shows("72Panel/lock"));
}

} // namespace
} // namespace zizovu
