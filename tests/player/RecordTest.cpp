/*
 * Checks the player's saved record by taking it through its whole cycle. A test puts JSON text in
 * place with startWith or begins bare with start, changes the record through its user_ calls, lets
 * step run the frames that write it, and reads the file back with stored. Replacing the player
 * stands for quitting the game and opening it again. A record reference belongs to the player that
 * gave it, so a test takes a new one after each restart. The last tests cover what the record
 * feeds: pets, the task ticket and awards.
 */
#include "client/player/PetTrade.h"
#include "tests/player/Device.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>
#include <thread>

namespace zizovu {
namespace {

using testing::ElementsAre;
using RecordTest = Scripted;

TEST_F(RecordTest, NewRecordIsWrittenOnTheFirstFrame)
{
    start();
    step();
    // Comparing the whole object makes an extra key fail as surely as a missing one.
    EXPECT_EQ(stored(), R"({"check_index": 3, "check_time": 0, "power": 5, "power_time": 1700000000, "level": 1,
        "money": 0, "s_token": 0, "pet_list": [[1, 1]], "new_gift": 1, "limit_gift": 1, "new_data": true,
        "level_recodes": [], "check_list": [], "prop_list": {}})"_json);
    EXPECT_TRUE(player->reminders.check_remind(Reminder::new_pet));
}

TEST_F(RecordTest, EveryFieldSurvivesARunKnownOrNot)
{
    // Power 3 dating from second 4 would long have refilled, so equality also shows that toJson
    // gives the stored numbers, not the current ones.
    const auto full = R"({"money": 1, "s_token": 2, "power": 3, "power_time": 4, "level": 5, "check_list": [0, 1],
        "level_recodes": [[0], [800, 2], [900, 3, 7]], "prop_list": {"2": 1, "6": 4}, "pet_list": [[2, 7], [9, 25]],
        "select_pet_id": 9, "award_index": 6, "new_gift": 1, "check_index": 8, "check_time": 9, "star": 5,
        "user_id": 25, "hats": {"red": [1]}})"_json;
    EXPECT_EQ(startWith(full.dump()).record.toJson(), full);
}

TEST_F(RecordTest, OldFormsAndWrongTypesTakeTheirDefaults)
{
    // The lists differ in how they treat a bad entry. Level results are found by position, so a
    // bad one becomes [0] and holds its place. Pets carry their own id, so a bad one is dropped.
    // An object as first entry costs the whole list. A prop array turns into keys counted from 1,
    // without its nulls.
    for (const auto& [field, given, expected] : std::vector<std::array<std::string, 3>>{
             {"level_recodes", R"([{"score": 5}, [1, 1]])", "[]"},
             {"level_recodes", R"([null, [7, "x"], 3])", "[[0], [7, 0], [0]]"},
             {"pet_list", R"([{"id": 4}, [5, 2]])", "[[1, 1]]"},
             {"pet_list", R"([[4], "x", [5, 2]])", "[[5, 2]]"},
             {"prop_list", "[2, null, 1]", R"({"1": 2, "3": 1})"},
             {"prop_list", "7", "{}"},
             {"check_list", R"({"1": 1})", "[]"},
             {"power", "[]", "5"},
             {"level", R"("high")", "1"},
             {"s_token", "1e99", "0"},
         }) {
        // Doubled braces are fmt's escape for literal ones. The money beside the odd field shows
        // that one bad value does not cost its neighbours.
        const auto loaded = startWith(fmt::format(R"({{"money": 9, "{}": {}}})", field, given)).record.toJson();
        EXPECT_EQ(loaded[field], Json::parse(expected)) << given;
        EXPECT_EQ(loaded["money"], 9);
    }
}

TEST_F(RecordTest, DamagedFileIsKeptBeforeANewRecordIsWritten)
{
    // The closing brace is missing, so the text cannot be parsed, and it must turn up unchanged in
    // user_data.damaged.
    startWith(R"({"money": 50)");
    step();
    EXPECT_EQ(stored()["new_data"], true);
    EXPECT_EQ(loadTextFile(home.path() / "user_data.damaged"), R"({"money": 50)");
}

TEST_F(RecordTest, ExitWritesUnmarkedChangesButNeverAnUnloadedRecord)
{
    auto& record = start().record;
    const int pet = record.user_create_pet(7);
    step();
    // Creating a pet gets the record written on the next frame, but choosing one does not. The
    // choice therefore exists only in memory until the player is destroyed.
    record.user_select_pet(pet);
    step();
    EXPECT_FALSE(stored().contains("select_pet_id"));

    // Destroys the old player, whose exit writes the choice. The new one never loads the record,
    // so its own exit must leave the file alone.
    player.emplace(environment);
    step(600);
    player->notifications.call("PushTipsToLogin2");
    EXPECT_THAT(phone.calls, ElementsAre());
    // Type 7 needs both halves: the choice written by the first exit, and no blank record written
    // over it afterwards.
    EXPECT_EQ(start().record.user_get_pet()->type, 7);
}

TEST_F(RecordTest, KillWhileSavingLeavesAWholeRecord)
{
    // The ballast makes each write long enough for a kill to land in the middle of it.
    startWith(Json{{"ballast", std::string(100'000, 'x')}}.dump());
    // fork copies only the calling thread, so no player may be alive in the parent. Each child
    // starts its own.
    player.reset();
    Random random(1);
    for (int run = 0, money = 0; run < 200; ++run) {
        int saving[2];
        ASSERT_EQ(::pipe(saving), 0);
        const auto child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto& record = start().record;
            // Both counters rise before each frame, so a completely written record holds them
            // equal.
            for (bool first = true; record.user_money_change(1) && record.user_s_token_change(1); first = false) {
                step();
                if (first) {
                    player->files.flush();
                    ::close(saving[1]);
                }
            }
            ::_exit(1);
        }
        ::close(saving[1]);
        char nothing = 0;
        // Nothing is ever sent. The read returns 0 once every writing end is closed, which the
        // child does after its first flushed save. The parent has to close its own copy first or
        // it would wait forever.
        EXPECT_EQ(::read(saving[0], &nothing, 1), 0);
        ::close(saving[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(random.integer(0, 10'000)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        const auto record = stored();
        // The first save of this run was flushed before the kill, so money must have grown since
        // the last run, whichever later write was cut off.
        ASSERT_GT(json::integer(record, "money"), money) << "run " << run;
        ASSERT_EQ(record["money"], record["s_token"]);
        money = record["money"];
    }
}

TEST_F(RecordTest, OnlyChangesWorthUploadingRaiseTheIndexAndRefusalsChangeNothing)
{
    auto& record = startWith(R"({"money": 9, "level": 7, "power": 0, "pet_list": [[1, 1]]})").record;
    const auto before = record.toJson();
    EXPECT_FALSE(record.user_money_change(-10));
    EXPECT_TRUE(record.user_money_change(0));
    EXPECT_FALSE(record.user_s_token_change(-1));
    EXPECT_FALSE(record.user_prop_change(3, -1));
    EXPECT_FALSE(record.user_prop_change(3, 0));
    EXPECT_FALSE(record.user_power_change(-1));
    // Level 3 is below the current 7, and 86 is one past 85, the level accepted further down.
    EXPECT_FALSE(record.user_set_level(3));
    EXPECT_FALSE(record.user_set_level(86));
    EXPECT_FALSE(record.user_award_set(1));
    EXPECT_FALSE(record.user_remove_pet(2));
    EXPECT_FALSE(record.user_select_pet(2));
    record.user_save_level_recode(0, 1, 1);
    record.user_save_level_player_times(10000);
    EXPECT_EQ(record.toJson(), before);

    // Props and power leave check_index at 0. Money, award and level then add one each, which
    // makes 3.
    EXPECT_TRUE(record.user_prop_change(3, 2) && record.user_power_change(1));
    EXPECT_EQ(record.data().check_index, 0);
    EXPECT_TRUE(record.user_money_change(-9) && record.user_award_set(2) && record.user_set_level(85));
    EXPECT_EQ(record.data().check_index, 3);
    EXPECT_EQ(record.user_get_level(), 85);

    // Money is 0 after the -9, so the first call lands exactly on INT_MAX and the second has to
    // stop there.
    record.user_money_change(INT_MAX);
    record.user_money_change(1);
    EXPECT_EQ(record.user_money_get(), INT_MAX);
}

TEST_F(RecordTest, PowerClock)
{
    struct Case {
        int stored;
        Time age;
        int change;
        Power expected;
    };
    // A point returns every 1800 seconds up to 5. An age of 4000 adds two points to 2 and leaves
    // 1800 - 400 = 1400 to wait. A negative age is a time in the future: 1000 ahead gives a wait
    // of 2800, but 4000 ahead restarts a full interval. Spending from full starts a new interval,
    // while below full the running one goes on.
    for (const auto& [stored, age, change, expected] : std::vector<Case>{
             {2, 2 * 1800 + 400, 0, {4, 1400}},
             {2, 1799, 0, {2, 1}},
             {4, 5 * 1800, 0, {5, 0}},
             {2, -1000, 0, {2, 2800}},
             {2, -4000, 0, {2, 1800}},
             {5, 700, -1, {4, 1800}},
             {4, 1900, -1, {4, 1800}},
             {3, 700, -1, {2, 1100}},
             {3, 700, 1, {4, 1100}},
             {3, 700, 5, {5, 0}},
         }) {
        auto& record = startWith(Json{{"power", stored}, {"power_time", start_time - age}}.dump()).record;
        record.user_power_change(change);
        EXPECT_EQ(record.user_power_get(), expected) << stored << " " << age << " " << change;
    }
    player->settings.conf_set(unlimited_power_key, 1);
    EXPECT_EQ(player->record.user_power_get(), (Power{1000, 0}));
}

TEST_F(RecordTest, LevelResultsFillHolesAndOnlyUnlockedStarsCount)
{
    auto& record = start().record;
    // Level n sits at index n - 1 as score, stars and times played. Levels 1 and 3 become [0], and
    // the two stars of level 4 do not count while the player is at level 2.
    record.user_save_level_player_times(2);
    record.user_save_level_recode(2, 500, 3);
    record.user_save_level_recode(4, 800, 2);
    record.user_set_level(2);
    EXPECT_EQ(record.toJson()["level_recodes"], "[[0], [500, 3, 1], [0], [800, 2]]"_json);
    EXPECT_EQ(record.user_star_get(), 3);
    EXPECT_FALSE(record.user_get_level_recode(5));
}

TEST_F(RecordTest, RemovingTheChosenPetFallsBackToTheFirst)
{
    auto& record = startWith(R"({"pet_list": [[4, 1], [2, 6]]})").record;
    // The new id is one above the highest, 4, not one above the last in the list.
    EXPECT_EQ(record.user_create_pet(8), 5);
    record.user_select_pet(5);
    record.user_reset_pet_recode(5, 9);
    const auto pet = record.user_get_pet().value();
    EXPECT_EQ(std::tuple(pet.get_gift_step(), pet.get_gift_time(), pet.get_gift_score(), pet.get_gift_power()),
              std::tuple(3, 20, 0.3, 0.0));
    record.user_remove_pet(5);
    EXPECT_EQ(record.user_select_pet_id(), 4);
    EXPECT_EQ(record.user_get_pet(99)->id, 4);
    // The pet table has no type 26, so asking for this new pet answers the chosen one, just as the
    // unknown id 99 does.
    EXPECT_EQ(record.user_get_pet(record.user_create_pet(26))->id, 4);
}

TEST_F(RecordTest, PetsOfTypesThatTheTableLacksAreKeptAndNeverPlay)
{
    const auto pets = R"([[1, 26], [2, 7], [3, 0], [4, 9]])"_json;
    auto& game = startWith(Json{{"pet_list", pets}, {"select_pet_id", 1}}.dump());
    auto& record = game.record;
    // Pet 1 is chosen but its type is not in the table, so pet 2, the first that can play, stands
    // in.
    EXPECT_EQ(record.user_select_pet_id(), 2);
    EXPECT_EQ(record.user_get_pet()->type, 7);
    EXPECT_EQ(record.user_get_pet(3)->type, 7);
    EXPECT_FALSE(record.user_select_pet(3));
    EXPECT_FALSE(sellPet(game, 2)) << "the pet that plays";
    EXPECT_FALSE(sellPet(game, 1));
    EXPECT_THAT(ownPets(game), testing::Each(testing::Field(&Pet::id, testing::AnyOf(2, 4))));
    EXPECT_THAT(log.notes, testing::HasSubstr("pet 3 is of type 0, which the pet table lacks"));

    record.user_money_change(1);
    step();
    EXPECT_EQ(stored()["pet_list"], pets);
    EXPECT_EQ(stored()["select_pet_id"], 1);
    loginWith(R"({"check_index": null})");
    const auto upload = Json::parse(http.requests("upload").at(0)["data_str"].get<std::string>());
    EXPECT_EQ((Json{upload["pet_list"], upload["select_pet_id"]}), (Json{pets, 1}));

    // With no pet able to play, one of type 1 is added under the next free id, and the unknown pet
    // stays.
    auto& stranded = startWith(R"({"pet_list": [[3, 26]], "select_pet_id": 3})").record;
    EXPECT_EQ(stranded.pet_list(), (std::vector<PetRecode>{{3, 26}, {4, 1}})) << "as for a player without a pet";
    EXPECT_EQ(stranded.user_get_pet()->id, 4);
}

TEST_F(RecordTest, ThirdTaskEarnsOneTicketOnce)
{
    auto& record = start().record;
    // At the top of each round the levels before level_id have three stars each. The check first
    // holds at 21, with 20 levels and 60 stars.
    for (int level_id = 1; level_id <= 21; ++level_id) {
        EXPECT_EQ(record.user_star_get(), 3 * (level_id - 1));
        EXPECT_EQ(record.get_user_check(g_user_check_sj20), level_id == 21);
        EXPECT_FALSE(record.get_user_check(g_user_check_sj60));
        record.user_save_level_recode(level_id, 100, 3);
        record.user_set_level(level_id);
    }
    player->account.set_user_icon("me.icon");
    EXPECT_EQ(record.user_s_token_get(), 0);
    // Reading the icon pays the ticket, not setting it, and the second read pays nothing more.
    player->account.get_user_icon();
    player->account.get_user_icon();
    EXPECT_EQ(record.user_s_token_get(), 1);
}

TEST_F(RecordTest, AwardStringsGrantWhatTheyName)
{
    // Items are split by semicolons into kind, id and count, where a lacking count means 1. An
    // item that cannot be resolved still gets a name and its count but grants nothing and is worth
    // 0. An empty item in the middle counts as one, a trailing semicolon does not.
    for (const auto& [award, gain, names, value] : std::vector<std::tuple<std::string, std::string, std::string, int>>{
             {"1_2_160;1_3_1", R"({"money": 160, "s_token": 1})", "宝石x160 S劵x1 ", 160},
             {"1_2_5;", R"({"money": 5})", "宝石x5 ", 5},
             {"1_1_3", R"({"power": 5})", "体力x3 ", 60},
             {"2_4;2_6_2", R"({"prop_list": {"4": 1, "6": 2}})", "道具(计时器)x1 道具(十字火箭)x2 ", 55},
             {"3_8_5", R"({"pet_list": [[1, 1], [2, 8]]})", "宠物(文太一郎)x5 ", 300},
             {"9_1_3;2_7;3_x;;1", "{}", "神秘的东东x3 神秘的东东x1 神秘的东东x1 神秘的东东x1 神秘的东东x1 ", 0},
             {"", "{}", "", 0},
         }) {
        auto& awards = startWith(R"({"power": 4})").awards;
        auto expected = player->record.toJson();
        EXPECT_EQ(awards.set_award_strs(award), 0);
        // update replaces whole fields, so each gain gives the final value: power 4 plus 3 stops
        // at 5.
        expected.update(Json::parse(gain));
        // Taken from the record itself, because money raises the index and props do not.
        expected["check_index"] = player->record.data().check_index;
        EXPECT_EQ(player->record.toJson(), expected) << award;
        EXPECT_EQ(awards.get_award_names(award), names);
        int sum = 0;
        for (const auto& item : awardItems(award))
            sum += awards.get_award_money(item);
        EXPECT_EQ(sum, value) << award;
    }
}

TEST_F(RecordTest, RandomPetsAreRevealedAndDrawnByLevel)
{
    // Type 0 leaves the choice of pet to the game, so the test reads which type came out. The
    // answer 4 is that pet's level.
    EXPECT_EQ(start().awards.set_award_strs("3_0_1000;1_2_1"), 4);
    const auto pet = player->record.user_get_pet(2).value();
    EXPECT_EQ(pet.get_lv(), 4);
    EXPECT_THAT(player->shown, ElementsAre(fmt::format("reveal {}", pet.type)));

    std::map<int, int> by_level;
    std::set<int> types;
    // Enough draws for the rarest level to come up about 500 times. For the commonest, 150 is
    // about three standard deviations (49 each).
    for (int draw = 0; draw < 10'000; ++draw) {
        const int type = player->pets.get_random_pet_type().value();
        types.insert(type);
        ++by_level[player->pets.get_pet_data(type)->lv];
    }
    EXPECT_EQ(types.size(), 20);
    for (const auto& [lv, expected] : std::map<int, int>{{1, 6000}, {2, 2500}, {3, 1000}, {4, 500}})
        EXPECT_NEAR(by_level[lv], expected, 150);
}

} // namespace
} // namespace zizovu
