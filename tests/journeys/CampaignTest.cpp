/*
 * Plays the levels in order from a fresh home, checking that each win unlocks the next level and
 * that every star has earned one diamond.
 */
#include "tests/support/Traveller.h"

namespace zizovu {
namespace {

TEST(Campaign, AllLevelsArePlayedFromAFreshHomeByRealTouches)
{
    TestGame game;
    Traveller traveller(game);
    traveller.arrive();
    traveller.dismissDialogs();
    auto& record = game.game().record;
    const int diamonds = record.user_money_get();

    for (int level_id = 1; level_id <= highest_level; ++level_id) {
        ASSERT_EQ(record.user_get_level(), level_id);
        traveller.winLevel(level_id);
        // Drops earlier messages, so that just the closing one is left after the last level.
        game.toasts();
        traveller.leaveBy("nextBtn");
        ASSERT_EQ(record.user_money_get(), diamonds + record.user_star_get()) << "after level " << level_id;
    }
    EXPECT_EQ(game.toasts(), Texts{"你通关了,亲."});
}

} // namespace
} // namespace zizovu
