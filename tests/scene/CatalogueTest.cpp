/*
 * Holds the listed levels against rules that a board must meet as laid out, then has the bot play
 * the map levels to show that they can be won. Start builds a run without advancing it, placesOf
 * picks positions off its board, and downstream spreads these along the ways that pieces fall, so
 * the layout checks come down to counting and searching positions. A return or a failed ASSERT
 * inside a check leaves the level at hand, not the loop over the levels.
 */
#include "autoplay/Playthrough.h"
#include "rules/Group.h"
#include "rules/LevelRun.h"
#include "tests/scene/Shipped.h"

#include <algorithm>

namespace zizovu::rules {
namespace {

using Catalogue = Shipped;
using Places = std::vector<Position>;

/// A level as it is laid out before play.
struct Start : RunListener {
    explicit Start(const LevelSets& level, int attempt = 1) : run(level, {.attempt = attempt}, *this) {}

    // Declared ahead of board, which binds to what run.board() returns; members are initialised in
    // the order of their declaration.
    LevelRun run;
    const Chessboard& board = run.board();
};

template <class Range, class Test>
Places placesOf(Range&& things, Test test)
{
    Places places;
    for (const auto& thing : things) {
        if (std::invoke(test, thing))
            places.push_back(thing.position);
    }
    return places;
}

bool isBird(const Cell& cell)
{
    return cell.type == CellType::bird;
}

enum class Walls { broken, standing };

/// Every slot to which a piece can come from those: straight down, or aslant into a slot that has a lid over it.
Places downstream(const Chessboard& board, Places places, Walls walls)
{
    // A slot that does not exist counts as a lid in both modes, an immovable piece just while
    // walls stand.
    const auto has_lid = [&](Position at) {
        const auto* above = board.get_cell_of_index(at + nearby_top);
        return !board.get_frame_of_index(at + nearby_top) || (walls == Walls::standing && above && !above->can_move);
    };
    // The list is queue and result at once: slots added at the end are walked in their turn, hence
    // the index, as push_back may invalidate iterators. The count test keeps a slot from being
    // added twice, so the walk ends.
    for (std::size_t next = 0; next < places.size(); ++next) {
        for (const auto direction : {nearby_bottom, nearby_bottom_left, nearby_bottom_right}) {
            const auto to = places[next] + direction;
            const auto* frame = board.get_frame_of_index(to);
            if (frame && (direction == nearby_bottom || (has_lid(to) && !frame->birth)) &&
                std::ranges::count(places, to) == 0)
                places.push_back(to);
        }
    }
    return places;
}

TEST_F(Catalogue, ChaptersHoldTheirLevelsInOrder)
{
    std::vector<std::pair<int, int>> wanted, listed;
    // Level 10 closes chapter 1; after it a chapter takes fifteen: 25 gives 2 + 14 / 15 = 2, and
    // 26 gives 2 + 15 / 15 = 3.
    for (int level_id = 0; level_id <= 85; ++level_id)
        wanted.emplace_back(level_id, level_id <= 10 ? 1 : 2 + (level_id - 11) / 15);
    wanted.emplace_back(contest_level_id, 0);
    for (const auto& entry : catalogue.level_list())
        listed.emplace_back(entry.level_id, entry.scene_id);
    EXPECT_EQ(listed, wanted);
}

TEST_F(Catalogue, GoalsAndThresholdsFitTheBoard)
{
    forEachLevel([](const LevelSets& level) {
        const Start start(level);
        EXPECT_EQ(std::ssize(placesOf(start.board.cells(), isBird)), level.win_target);
        EXPECT_EQ(std::ssize(placesOf(start.board.frames(), &Frame::fence)), level.win_clean);
        ASSERT_EQ(level.star_score.size(), 3);
        EXPECT_LT(level.star_score[0], level.star_score[1]);
        EXPECT_LT(level.star_score[1], level.star_score[2]);
    });
}

TEST_F(Catalogue, EverySlotCanBeRefilled)
{
    forEachLevel([](const LevelSets& level) {
        const Start start(level);
        const auto births = placesOf(start.board.frames(), &Frame::birth);
        EXPECT_THAT(births.size(), testing::AllOf(testing::Ge(2), testing::Le(9)));
        // No slot is added twice, so equal counts mean that none is left out. Walls::broken
        // ignores the lids that walls would give, so refilling cannot depend on them.
        EXPECT_EQ(std::ssize(downstream(start.board, births, Walls::broken)),
                  std::ranges::distance(start.board.frames()));
    });
}

TEST_F(Catalogue, BirdsStartAboveTheExitsAndCannotBeStranded)
{
    forEachLevel([](const LevelSets& level) {
        const Start start(level);
        const auto& board = start.board;
        // Dereferences the frame unchecked, so it may be asked only of positions that have one;
        // downstream adds no others.
        const auto is_exit = [&](Position at) { return board.get_frame_of_index(at)->exit; };
        const auto birds = placesOf(board.cells(), isBird);

        EXPECT_TRUE(std::ranges::none_of(birds, is_exit));
        // Standing walls act as lids and open more slanting ways, so the outer search finds the
        // widest range a bird may stray to. The inner one, without those lids, must still lead
        // from there to an exit.
        for (const auto at : downstream(board, birds, Walls::standing)) {
            EXPECT_TRUE(std::ranges::any_of(downstream(board, {at}, Walls::broken), is_exit))
                << "a bird can be stranded at " << at.col << "," << at.row;
        }
        for (auto at : placesOf(board.frames(), &Frame::exit)) {
            while (--at.row >= 1)
                EXPECT_FALSE(board.get_frame_of_index(at)) << "a slot lies under the exit of column " << at.col;
        }
    });
}

TEST_F(Catalogue, NoMapLevelOpensWithAReshuffleOnItsFirstAttempt)
{
    forEachLevel([](const LevelSets& level) {
        EXPECT_TRUE(level.game_mode == game_mode_activityA || check_can_action(Start(level).board));
    });
}

TEST_F(Catalogue, TheBotWinsEveryMapLevelOnAFirstAndOnALaterAttempt)
{
    constexpr std::uint64_t last_seed = 60;
    forEachLevel([](const LevelSets& level) {
        if (level.game_mode == game_mode_activityA)
            return;
        for (const int attempt : {1, 3}) {
            bool won = false;
            // A lost game is no failure, as a later seed may win; a stall or dead end fails in any
            // game played up to the first win.
            for (std::uint64_t seed = 1; seed <= last_seed && !won; ++seed) {
                const auto game = bot::playGame(level, {.seed = seed, .attempt = attempt});
                EXPECT_FALSE(game.stalled || game.dead_end) << "attempt " << attempt << ", seed " << seed;
                won = game.result.won;
            }
            EXPECT_TRUE(won) << "attempt " << attempt;
        }
    });
}

} // namespace
} // namespace zizovu::rules
