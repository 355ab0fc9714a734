/*
 * Plays thousands of frames of random input on random levels and checks invariants that no single
 * scenario would cover. One seed determines the level, the run and the input, and the listener
 * keeps its own books of pieces, birds and credits to compare with the board whenever it comes to
 * rest. A digest of the events shows whether the same seed plays out the same way twice.
 */
#include "rules/LevelRun.h"

#include <gtest/gtest.h>

#include <set>

namespace zizovu::rules {
namespace {

// Repeats act as weights: six of the ten entries add nothing.
constexpr CellCode extras[]{0, 0, 0, 0, 0, 0, F_BK, F_BK, F_BK2, C_N};

CellCode randomCode(Random& random, bool top_line, bool bottom_line)
{
    if (random.random_check(1, 12))
        return 0;
    const bool plain = random.random_check(3, 4);
    const auto type = plain ? CellType::gem : static_cast<CellType>(random.integer(1, 10));
    CellCode code = get_cell_code(random.integer(0, 3), type, random.integer(0, 9));
    // F_B is frequent on the top line and F_E on the bottom line, and both are rare elsewhere. In
    // a level of one line both cases apply.
    code |= random.random_check(top_line ? 25 : 1, 30) ? F_B : 0;
    code |= random.random_check(bottom_line ? 20 : 1, 30) ? F_E : 0;
    return code | random.pick(extras);
}

LevelSets randomLevel(Random& random)
{
    // The initialisers are evaluated in the order written, so moving or adding a draw changes the
    // level behind every seed. The result skips parseLevel, so boards that a level file could not
    // hold are played too.
    LevelSets level{.row = random.integer(1, 9),
                    .col = random.integer(2, 9),
                    .game_mode = static_cast<GameMode>(random.integer(0, 3)),
                    .game_step = random.integer(1, 12),
                    .game_time = random.between(1, 12),
                    .win_score = 3000,
                    .win_target = random.integer(0, 2),
                    .win_clean = random.integer(1, 12),
                    .add_step = 3,
                    .color_list = {1, 2, 3, 4}};
    // Only shortens the list, leaving its first one to four colours.
    level.color_list.resize(random.integer(1, 4));
    for (int line = 1; line <= level.row; ++line) {
        auto& codes = level.grid.emplace_back();
        while (std::ssize(codes) < level.col)
            codes.push_back(randomCode(random, line == 1, line == level.row));
    }
    return level;
}

/// Plays a generated level with touches and props at any frame, and checks what must always hold.
class Monkey : RunListener {
public:
    explicit Monkey(std::uint64_t seed)
        : random_(seed), run_(randomLevel(random_),
                              {.seed = seed,
                               .attempt = random_.integer(1, 3),
                               .pet = {.level = random_.integer(1, 5), .power = 2, .score = 0.3},
                               .awards = {1, 10, 5}},
                              *this)
    {
        // The books are declared after run_, so the pieces already dealt are entered here, once
        // the books exist.
        for (const auto& cell : run_.board().cells())
            cellCreated(cell);
    }

    /// Returns a digest of the whole game.
    std::uint64_t play()
    {
        constexpr int longest_turn = 10'000;
        // Ends games that reach no result, for instance because the input never uses up their
        // budget.
        constexpr int most_resting_frames = 1'500;
        run_.onGameStart();
        for (int busy = 0, resting = 0; !run_.result() && resting < most_resting_frames; ++busy) {
            if (run_.touch_enable()) {
                // After a resting frame busy is back at 1 here, so a larger value means that a
                // turn has just ended. The board is thus checked once per turn and not on each
                // resting frame.
                if (std::exchange(busy, 0) > 1)
                    checkBoardAtRest();
                ++resting;
            }
            if (busy > longest_turn) {
                ADD_FAILURE() << "the turn does not end";
                break;
            }
            // Input comes before every update, also while touches are disabled, since the run has
            // to cope with it at any moment.
            fumble();
            run_.onUpdate();
        }
        if (run_.result())
            checkBoardAtRest();
        return digest_;
    }

private:
    void fumble()
    {
        const auto& board = run_.board();
        if (random_.random_check(1, 40))
            run_.setSelectProp(static_cast<PropType>(random_.integer(1, 7)), 1);
        // The range reaches one slot past each edge, so touches off the board occur too.
        if (random_.random_check(1, 2))
            run_.onCellTouch({random_.integer(0, board.cell_col() + 1), random_.integer(0, board.cell_row() + 1)});
        // Unpausing is seven times as likely as pausing, so pauses stay far shorter than
        // longest_turn.
        if (random_.random_check(1, 10))
            random_.random_check(1, 8) ? run_.pauseSet() : run_.pauseUnset();
        if (random_.random_check(1, 4))
            run_.onGameRemedy(random_.random_check(1, 2) ? Remedy::more : Remedy::instant_win);
    }

    void checkBoardAtRest()
    {
        std::set<int> present;
        int birds = 0;
        for (const auto& cell : run_.board().cells()) {
            EXPECT_FALSE(cell.is_lock() || cell.removed);
            EXPECT_LT(distance(cell.point(), Chessboard::get_point(cell.position)), 0.15);
            present.insert(cell.id);
            birds += cell.type == CellType::bird;
        }
        // Holds only if every piece that came or went was reported to the listener.
        EXPECT_EQ(present, on_board_);
        EXPECT_EQ(birds + birds_flown_, birds_made_);
        EXPECT_TRUE(run_.game_mode() == game_mode_activityA || run_.shared_data().birds() == birds_flown_);
        // No more scores may be credited than pieces were removed.
        EXPECT_LE(credits_, std::ssize(removed_));
    }

    void cellCreated(const Cell& cell) override
    {
        on_board_.insert(cell.id);
        birds_made_ += cell.type == CellType::bird;
        mix(cell.color);
    }
    void cellReleased(const Cell& cell) override { EXPECT_EQ(on_board_.erase(cell.id), 1); }
    void cellRemoved(const Cell& cell) override
    {
        EXPECT_TRUE(removed_.insert(cell.id).second);
        birds_flown_ += cell.type == CellType::bird;
        mix(cell.id);
    }
    void scoreAdded(double points, Vec2) override
    {
        ++credits_;
        mix(static_cast<int>(points));
    }

    // Chains value and frame into the previous digest, so a change in order or timing shows as
    // well.
    void mix(int value) { digest_ = Random(digest_ + value + run_.frame()).next(); }

    // Must stay declared before run_, whose initialiser already draws from it.
    Random random_;
    LevelRun run_;
    std::set<int> on_board_;
    std::set<int> removed_;
    int birds_made_ = 0;
    int birds_flown_ = 0;
    int credits_ = 0;
    std::uint64_t digest_ = 0;
};

/// In batches, so that the test runner can spread them over its cores.
using Soak = testing::TestWithParam<int>;

TEST_P(Soak, GeneratedGamesKeepTheInvariantsAndReplay)
{
    constexpr int games = 500;
    constexpr int replay_every = 10;
    // Batch 3 plays seeds 1500 to 1999. The loop stops at the first failing seed, which the trace
    // names.
    for (int seed = GetParam() * games; seed < (GetParam() + 1) * games && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        const auto digest = Monkey(seed).play();
        // The second game is played only for every tenth seed, as the first condition cuts the
        // others short.
        EXPECT_TRUE(seed % replay_every != 0 || Monkey(seed).play() == digest);
    }
}

INSTANTIATE_TEST_SUITE_P(Batch, Soak, testing::Range(0, 4));

} // namespace
} // namespace zizovu::rules
