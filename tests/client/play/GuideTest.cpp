/*
 * Drives guided levels through the real client and checks that a guide step gives way only to the
 * touch it asks for. The first test plays a three-step level defined here and, after each touch,
 * compares the guide step with the number of actions counted. The parameterised test takes real
 * levels: followAllSteps waits for each step in list order and hands it to obey, then playOut
 * finishes the game. In both, guide_step() counts from 1, reads -1 between steps and 0 once the
 * guide is over.
 */
#include "tests/support/LevelPlayer.h"

namespace zizovu {
namespace {

/// A window over the left pair of gems, then one over the lower right slot, then a step that any touch ends.
constexpr std::string_view three_steps = R"({"row": 2, "col": 3, "game_mode": 0, "game_time": 2, "color_list": [1],
    "grid": ["+1 +2 +3", "1 2 3"],
    "guide_list": [
        {"txt": "一", "hollow_rect": [{"x": 162, "y": 348, "width": 52, "height": 104}], "next_time": 0},
        {"txt": "二", "hollow_cell": [{"col": 2, "row": 1, "lock": true}, {"col": 3, "row": 1}], "next_time": 1},
        {"txt": "三", "touch_next": true}]})";

TEST(Guide, LetsThroughOnlyWhatItsStepAsksFor)
{
    TestGame game;
    game.startBlank();
    LevelPlayer player(game);
    player.replaceLevel(1, three_steps);
    player.start(1);
    const auto state = [&] { return std::pair(game.level()->guide_step(), player.run().budget().action_step); };

    // This tap comes before the 0.6 seconds that the next one waits for, and the step ignores it
    // although the slot lies in its window.
    player.tap(1, 1);
    EXPECT_EQ(state(), std::pair(1, 0)) << "too early";
    game.seconds(0.6);
    player.tap(2, 1);
    EXPECT_EQ(state(), std::pair(1, 0)) << "outside the window";
    // The window spans x from 162 to 214. The press at 188 is inside and counts as an action, but
    // the release at 100 is outside, so the step stays at 1.
    game.drag({188, 374}, {100, 374});
    player.settle();
    EXPECT_EQ(state(), std::pair(1, 1)) << "let go outside the window";
    player.tap(1, 1);
    EXPECT_EQ(state(), std::pair(2, 2));
    EXPECT_EQ(game.text("msgLabel"), "二");

    game.seconds(0.6);
    player.tap(2, 1);
    EXPECT_EQ(state(), std::pair(2, 2)) << "locked";
    game.tapCell({3, 1});
    EXPECT_EQ(game.level()->guide_step(), -1);
    // Long enough for step three to open. The tap that follows ends it without reaching the board,
    // so the count stays at the 3 that tapCell brought it to.
    game.seconds(3);
    player.tap(2, 1);
    EXPECT_EQ(state(), std::pair(-1, 3)) << "the touch that ends a step goes no further";
    game.seconds(0.3);
    player.tap(2, 1);
    EXPECT_EQ(state(), std::pair(0, 4));
    EXPECT_FALSE(game.shows("msgLabel"));
    EXPECT_TRUE(player.run().game_running()) << "the clock stood still";
}

struct Tutorial : testing::TestWithParam<std::tuple<int, int>> {
    /// Touches where the hand points, or else in the open window, and checks that this did something.
    void obey(const rules::GuideStep& step)
    {
        const auto& run = player.run();
        // The projection finds the first window whose lock is false. In step two above that would
        // skip column 2 and give column 3; with no unlocked window the touch falls back to
        // step.offset.
        const auto slot = std::ranges::find(step.hollow_cell, false, &rules::GuideStep::CellWindow::lock);
        Vec2 point = step.offset;
        if (step.hand_enable)
            point = step.hand_pos;
        else if (slot != step.hollow_cell.end())
            point = run.board().get_point_absolute(slot->position);

        // Looked up before the tap, because the touch may change the board and with it the cell
        // behind this pointer.
        const auto* cell = run.board().get_cell_of_index(run.board().get_index(point));
        const bool only_points_out = step.touch_next || (cell && cell->type == rules::CellType::bird);
        game.tap(point);
        EXPECT_EQ(game.level()->guide_step(), -1) << "the touch ends the step";
        game.frames(2);
        // Read two frames after the touch, while a turn that began still keeps touch_enable()
        // false.
        EXPECT_EQ(!run.touch_enable() || run.select_prop(), !only_points_out) << "a turn began, or a prop was taken up";
        EXPECT_EQ(game.toasts(), Texts{});
    }

    void followAllSteps()
    {
        int number = 0;
        for (const auto& step : player.run().level_sets().guide_list) {
            SCOPED_TRACE(fmt::format("step {}", ++number));
            game.waitUntil([&] { return game.level()->guide_step() == number && player.run().takesInput(); });
            // A touch given as soon as the step opens would be ignored, as the first test shows.
            game.seconds(0.6);
            EXPECT_EQ(game.text("msgLabel"), step.txt);
            obey(step);
        }
        game.waitUntil([&] { return game.level()->guide_step() == 0; });
    }

    // Must stay ahead of player, which is built from a reference to it.
    TestGame game;
    LevelPlayer player{game};
};

// Fifteen levels at two attempts each make 30 cases, with names such as level7_attempt3.
INSTANTIATE_TEST_SUITE_P(, Tutorial,
                         testing::Combine(testing::Values(1, 2, 3, 4, 7, 8, 9, 11, 14, 19, 23, 26, 29, 41, 42),
                                          testing::Values(1, 3)),
                         [](const auto& info) {
                             return fmt::format("level{}_attempt{}", std::get<0>(info.param), std::get<1>(info.param));
                         });

TEST_P(Tutorial, IsFollowedToItsEndAndTheLevelWon)
{
    const auto [level_id, attempt] = GetParam();
    game.startBlank();
    auto& record = game.game().record;
    // Attempt 3 records two earlier plays, for 1 and 2; attempt 1 records none.
    for (int earlier = 1; earlier < attempt; ++earlier)
        record.user_save_level_player_times(level_id);
    // A copy taken before the first game, so it can be compared after all of them.
    const auto props = record.toJson()["prop_list"];

    // The bot loses some games, which count no attempt as long as they are left at the continue offer.
    constexpr int most_games = 10;
    bool won = false;
    for (int games = 0; games < most_games && !won; ++games) {
        player.start(level_id);
        ASSERT_EQ(game.level()->setup().attempt, attempt);
        followAllSteps();
        won = player.playOut();
    }
    EXPECT_TRUE(won);
    EXPECT_TRUE(game.isOpen("WinPanel"));
    EXPECT_EQ(record.toJson()["prop_list"], props) << "a tutorial's props are free";
}

} // namespace
} // namespace zizovu
