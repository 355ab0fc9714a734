/*
 * Checks the pet panel's three pages (owned pets, compounding, handbook) and its help, by pressing
 * cells and buttons and comparing pictures, texts and the player's record. PetsScreen is both
 * fixture and game: it starts blank, and openWith() fills the record before it opens the panel on
 * a page. Pets are recognised on screen by their picture and in the record by id and type. The
 * test of the odds goes round the panel and calls compoundPets() directly.
 */
#include "client/pets/PetPanel.h"
#include "client/pets/HelpPanel.h"
#include "client/player/PetTrade.h"
#include "tests/support/TestGame.h"

namespace zizovu {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// A player who owns pet 1, of type 1, and has read the help.
class PetsScreen : public testing::Test, public TestGame {
protected:
    PetsScreen()
    {
        startBlank();
        // Without this mark the help would open by itself on top of the panel and take the first
        // presses.
        game().settings.conf_set("pet_panel_first_opened", 1);
    }

    /// The new pets get the ids from 2 on.
    void openWith(const std::vector<int>& types, int page_index = 1)
    {
        for (const int type : types)
            record.user_create_pet(type);
        game().scene.add("PetPanel", {.arguments = PetArgs{page_index}});
        seconds(1);
    }

    /// The picture of the pet in a cell or slot.
    std::string petIn(std::string_view path)
    {
        // Walks the whole subtree and keeps the last picture whose name starts with "pet_"; an
        // empty string means that no pet is drawn there.
        std::string picture;
        node(path).walk([&](const Node& part) {
            if (part.shownPicture().starts_with("pet_"))
                picture = part.shownPicture();
        });
        return picture;
    }

    // The first pick is the pet that is kept and may rise, the second the one used up.
    Texts picks() { return {petIn("aimPet"), petIn("otherPet")}; }

    // A base is constructed before the members, so the game exists when this reference is bound.
    Record& record = game().record;
};

TEST_F(PetsScreen, ListsTheBestFirstAndChoosesTheActivePet)
{
    openWith({6, 99, 4, 25});
    EXPECT_FALSE(game().reminders.check_remind(Reminder::new_pet));
    // Types 25, 4, 6 and 1 are listed in that order. Type 99 gets no cell but still takes id 3, so
    // type 4 in cell_2 has id 4.
    EXPECT_EQ((Texts{petIn("cell_1"), petIn("cell_2"), petIn("cell_3"), petIn("cell_4"), petIn("cell_5")}),
              (Texts{"pet_025.png", "pet_016.png", "pet_002.png", "pet_001.png", ""}));
    EXPECT_EQ(text("infoPanel"), "独角仙多比步数增加1下");
    EXPECT_EQ((std::vector{shows("giftWell_01"), shows("giftWell_02")}), (std::vector{true, false}));
    EXPECT_TRUE(shows("cell_4/mark"));
    EXPECT_FALSE(shows("sellBtn"));

    press("cell_2");
    EXPECT_EQ(text("infoPanel"), "抱抱熊步数增加5下时间增加18s分数增加45%");
    EXPECT_TRUE(shows("giftWell_03"));
    // Pressing a cell only shows the pet; selectBtn makes it the active one and moves the mark.
    EXPECT_EQ(record.user_select_pet_id(), 1);
    press("selectBtn");
    EXPECT_EQ(record.user_select_pet_id(), 4);
    EXPECT_TRUE(shows("cell_2/mark"));
    EXPECT_FALSE(shows("cell_4/mark"));

    press("sellBtn");
    EXPECT_EQ(toasts(), Texts{"不能出售上场的宠物"});
}

TEST_F(PetsScreen, ASalePaysOnceConfirmedAndEmptiesThePickThatHeldThePet)
{
    // On the compounding page type 9 comes first and type 4 second, and being of one level they
    // can both be picked.
    openWith({4, 9}, 3);
    const int money = record.user_money_get();
    press("cell_1");
    press("cell_2");
    press("tag_01");
    press("cell_1");
    press("sellBtn");
    EXPECT_EQ(text("msgLabel"), "是否确定出售宠物，获取120个宝石。");
    // Declining leaves all three pets; the sale needs a second press and its confirmation.
    press("ConfirmPanel/closeBtn");
    EXPECT_EQ(record.user_get_pet_count(), 3);

    press("sellBtn");
    press("ConfirmPanel/actionBtn");
    EXPECT_EQ(toasts(), Texts{"出售成功,获得120个宝石."});
    EXPECT_EQ(record.user_money_get(), money + 120);
    EXPECT_EQ(record.pet_list(), (std::vector<PetRecode>{{1, 1}, {2, 4}}));
    EXPECT_EQ(petIn("cell_3"), "");

    // The sold pet was the first pick, so that slot is empty while the second keeps its pet.
    press("tag_03");
    EXPECT_EQ(picks(), (Texts{"", "pet_016.png"}));
    // The starter is of another level than the remaining pick and is refused, so actionBtn then
    // finds only one pet.
    press("cell_2");
    press("actionBtn");
    EXPECT_EQ(toasts(), (Texts{"宠物品质不对等", "请选择好合成的2个宠物"}));
}

TEST_F(PetsScreen, PicksAreTwoPetsOfOneLevelBelowTheTop)
{
    // Type 5 is at the top level and gets no cell here, leaving types 2, 11, 6 and 1 in cells 1 to
    // 4.
    openWith({5, 2, 11, 6}, 3);
    const std::string ape = "pet_003.png";
    const std::string sheep = "pet_002.png";
    // cell_1 is refused for its level, and cell_4 is ignored because both slots are full. Pressing
    // a picked pet or its slot takes it out. Taking out the first pick empties the second too, so
    // after cell_2 the sheep starts again as the first.
    for (const auto& [target, expected] : std::vector<std::pair<std::string, Texts>>{
             {"cell_2", {ape, ""}},
             {"cell_1", {ape, ""}},
             {"cell_3", {ape, sheep}},
             {"cell_4", {ape, sheep}},
             {"cell_3", {ape, ""}},
             {"cell_3", {ape, sheep}},
             {"otherPet", {ape, ""}},
             {"cell_3", {ape, sheep}},
             {"cell_2", {"", ""}},
             {"cell_3", {sheep, ""}},
             {"aimPet", {"", ""}},
         }) {
        press(target, 0.2);
        EXPECT_EQ(picks(), expected) << target;
    }
    EXPECT_EQ(toasts(), Texts{"宠物品质不对等"});
}

TEST_F(PetsScreen, CompoundingUsesUpTheSecondPickEvenWhenItIsActive)
{
    // cell_1 holds type 6 with id 2 and cell_2 the active starter with id 1. The second pick is
    // used up, so the active role has to pass to id 2.
    openWith({6}, 3);
    press("cell_1");
    press("cell_2");
    press("actionBtn");
    EXPECT_EQ(record.user_get_pet_count(), 1);
    EXPECT_EQ(record.user_select_pet_id(), 2);
    // The outcome is random: a type still at 6 means failure, which the phone is told as t:0.
    const int type = record.pet_list().front().type;
    EXPECT_THAT(phoneCalls(), Contains(HasSubstr(fmt::format("lv:1,a:6,b:1,t:{}", type == 6 ? 0 : type))));
    EXPECT_EQ((Texts{petIn("cell_1"), petIn("cell_2")}), (Texts{"pet_002.png", "pet_001.png"}))
        << "the show tells the outcome first";

    // This press falls on the show and must pick nothing; by the end of the wait the cells have
    // caught up with the record.
    press("cell_1", 2);
    EXPECT_EQ(picks(), (Texts{"", ""})) << "the show blocks touches";
    EXPECT_EQ((Texts{petIn("cell_1"), petIn("cell_2")}), (Texts{game().pets.get_pet_data(type)->img, ""}));
    press("tag_01");
    EXPECT_EQ(text("nameLabel"), game().pets.get_pet_data(type)->name);
    EXPECT_EQ(petIn("cell_2"), "");
}

TEST_F(PetsScreen, TheChanceOfACompoundFallsWithTheLevel)
{
    constexpr int tries = 1000;
    for (const auto& [lv, percent] : {std::pair{1, 40}, {2, 20}, {3, 10}, {4, 5}}) {
        int successes = 0;
        for (int attempt = 0; attempt < tries; ++attempt) {
            // A copy, because compounding changes the record; its id finds the same pet again
            // afterwards.
            const auto aim = *ownPet(game(), record.user_create_pet(lv));
            const bool success = compoundPets(game(), aim, *ownPet(game(), record.user_create_pet(lv))).has_value();
            successes += success;
            // success adds 0 or 1, so a failure keeps the level and a success raises it by exactly
            // one.
            ASSERT_EQ(ownPet(game(), aim.id)->get_lv(), lv + success);
            // The second pet is used up either way; removing the first brings the record back to
            // the starter alone, as the last line checks.
            record.user_remove_pet(aim.id);
        }
        // The tolerance is a quarter of the chance: for 5 percent, 38 to 62 successes in 1000
        // pass.
        EXPECT_NEAR(100.0 * successes / tries, percent, percent / 4.0) << lv;
    }
    EXPECT_EQ(record.user_get_pet_count(), 1);
}

TEST_F(PetsScreen, TheHandbookShowsEveryKindAndLeadsToTheHatcheryAtAnyLevel)
{
    openWith({}, 2);
    EXPECT_EQ(text("nameLabel"), "独角仙多比");
    // The player owns only the starter, yet the handbook describes this kind in full.
    press("cell_25");
    EXPECT_EQ(text("infoPanel"), "知更鸟能量提升增加100%时间增加20s步数增加5下");
    press("shoujiBtn");
    EXPECT_EQ(dialogs(), Texts{"EggsPanel"});
}

TEST(PetsHelp, OpensByItselfOnceAndTurnsItsPages)
{
    TestGame test;
    test.startBlank();
    test.open("PetPanel");
    test.waitForDialog("HelpPanel");
    // Turning back on the first page and on from the last changes nothing.
    for (const auto& [button, page] : {std::pair{"leftBtn", "1/4"},
                                       {"rightBtn", "2/4"},
                                       {"rightBtn", "3/4"},
                                       {"rightBtn", "4/4"},
                                       {"rightBtn", "4/4"},
                                       {"leftBtn", "3/4"}}) {
        test.press(button);
        EXPECT_EQ(test.text("showLabel"), page);
    }
    test.press("closeBtn");
    test.press("closeBtn");

    // Opened alone with this argument, the help leads on to the pet panel when closed, and does
    // not open a second time.
    test.game().scene.add("HelpPanel", {.arguments = HelpArgs{1}});
    test.seconds(1);
    test.press("closeBtn");
    EXPECT_EQ(test.dialogs(), Texts{"PetPanel"});
}

} // namespace
} // namespace zizovu
