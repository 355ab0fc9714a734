/*
 * Plays tiny levels to their end and checks who wins, when, and with what score. Levels are drawn
 * as text, Play taps and steps them, and the events it notes are counted or compared by frame. The
 * tests go from ordinary wins, losses and continues through the bonus and stars to the endless
 * contest, and finish with the bot that plays by itself. Many expected numbers are exact frames,
 * so a change in timing shows up here.
 */
#include "autoplay/Bot.h"
#include "autoplay/Tally.h"
#include "tests/rules/Play.h"

#include <set>

namespace zizovu::rules {
namespace {

using testing::ElementsAre;

// The last string is row 1, and taps give column, then row. tap(1, 1) takes the 1s under the bird
// and wins. tap(3, 1) takes the 4s and leaves the bird where it is.
const Grid bird_grid{"B 2 2 3 3", "-1 1 4 4 5"};

LevelSets birdLevel(int moves)
{
    return levelOf(bird_grid, {.game_mode = game_mode_target, .game_step = moves, .win_target = 1});
}

LevelSets timedLevel(int goal)
{
    return levelOf({"1 1 2 2"}, {.game_mode = game_mode_score, .game_time = 1, .win_score = goal});
}

TEST(LevelEnd, MoveModesAreWonEvenByTheLastMoveAndLostWithoutIt)
{
    const auto fences =
        levelOf({"2 2 3 3 4", "#1 #1 4 4 5"}, {.game_mode = game_mode_clean, .game_step = 1, .win_clean = 2});
    for (const auto& level : {birdLevel(1), fences}) {
        Play winner(level);
        EXPECT_TRUE(winner.tap(1, 1).run.result().value().won);
        // The winning move was the last, so nothing is left to pay a bonus.
        EXPECT_EQ(winner.count("bonus"), 0);

        Play loser(level);
        EXPECT_EQ(loser.tap(3, 1).count("offer 0"), 1);
        EXPECT_FALSE(loser.settle().run.result().value().won);
        // Once the result stands, the offer to continue is gone.
        EXPECT_FALSE(loser.run.onGameRemedy(Remedy::more));
        EXPECT_EQ(loser.step(100).count("result"), 1);
    }
}

TEST(LevelEnd, TimedLevelIsJudgedOnlyWhenItsClockRunsOut)
{
    // The pair of 1s scores 80, so a goal of 80 is met exactly and 81 is missed by one.
    for (const int goal : {80, 81}) {
        Play play(timedLevel(goal), {.pet = {.time = 0.25}, .boosters = {.time = 0.25}});
        // Time is 1 + 0.25 + 0.25 seconds, or 93.75 frames of 16 ms, so frame 93 still runs and 94
        // ends it. The tap has used some frames already, hence the subtraction. Meeting the goal
        // early does not end the level.
        play.tap(1, 1).step(93 - play.run.frame());
        EXPECT_TRUE(play.run.game_running());
        EXPECT_FALSE(play.step(1).run.game_running());
        EXPECT_EQ(play.step(200).run.result().value().won, goal == 80);
    }
}

TEST(LevelEnd, TutorialAndDialogsStopTheClockAndATutorialForbidsTheWin)
{
    Play timed(timedLevel(0));
    timed.run.setGuideEnable(true);
    // The clock would run out after 63 frames, so either stretch of 100 would end the level if
    // time went on.
    timed.step(100).run.setGuideEnable(false);
    timed.run.pauseSet();
    EXPECT_EQ(timed.step(100).run.budget().secondsLeft(), 1);

    Play guided(birdLevel(2));
    guided.run.setGuideEnable(true);
    // The bird is home, but the win waits until a move is made without the tutorial.
    EXPECT_TRUE(guided.tap(1, 1).run.game_running());
    guided.run.setGuideEnable(false);
    EXPECT_TRUE(guided.tap(3, 1).run.result().value().won);
}

TEST(LevelEnd, EachLossOffersOneContinue)
{
    Play moves(birdLevel(1));
    // Refused, because nothing has been lost yet.
    EXPECT_FALSE(moves.run.onGameRemedy(Remedy::more));
    // The pause holds the offer open, so it can still be taken 100 frames later.
    moves.tap(3, 1).run.pauseSet();
    moves.step(100).run.pauseUnset();
    EXPECT_TRUE(moves.run.onGameRemedy(Remedy::more));
    EXPECT_EQ(moves.settle().run.budget().movesLeft(), 10);
    EXPECT_TRUE(moves.run.touch_enable());

    Play timed(timedLevel(1));
    EXPECT_TRUE(timed.step(63).run.onGameRemedy(Remedy::more));
    // The continue adds ten seconds, which makes 11 in all: 687.5 frames, so the second offer
    // comes at 688.
    EXPECT_THAT(timed.step(700).framesOf("offer 1"), ElementsAre(688));
}

TEST(LevelEnd, InstantWinFiresLeftoverSpecialsTwoAtATime)
{
    // The score meets the second threshold exactly and misses the third by one, which gives two
    // stars.
    Play play(levelOf({"P2:1 . . . . .", ". P3:1 . . . .", ". . P4:1 . . .", ". . . X5:9 1 1"},
                      {.game_mode = game_mode_target, .game_step = 1, .win_target = 1, .star_score = {1, 7580, 7581}}));
    EXPECT_TRUE(play.tap(5, 1).run.onGameRemedy(Remedy::instant_win));
    EXPECT_EQ(play.settle().run.result(), (RunResult{.won = true, .score = 7580, .star = 2}));

    const int first = play.framesOf("won").at(0) + 132 + 1 + 30;
    // Two go off in the same frame and the third 79 frames later.
    EXPECT_THAT(play.framesOf("fired 1"), ElementsAre(first, first, first + 48 + 1 + 30));
    EXPECT_EQ(play.count("bomb") + play.count("bonus"), 0);
}

TEST(Bonus, EachLeftoverMoveRemovesAPiece)
{
    Play play(birdLevel(2), {.pet = {.step = 1}, .boosters = {.step = 1}});
    // Pet and booster raise the 2 moves to 4. The tap uses one, and each of the 3 left over pays
    // 3000.
    EXPECT_EQ(play.tap(1, 1).run.result().value().score, 80 + 2000 + 3 * 3000);
    EXPECT_EQ(play.run.budget().movesLeft(), 0);

    // Adding 7 before dividing rounds up to a multiple of 8: from 150 it gives 152. The removals
    // then follow 8 frames apart.
    const int first = (play.framesOf("bonus").at(0) + 120 + 7) / 8 * 8;
    EXPECT_THAT(play.framesOf("light"), ElementsAre(first, first + 8, first + 16));
    EXPECT_GE(play.run.frame(), first + 24 + 60);
}

TEST(Bonus, EndsWhenNoColouredPieceIsLeft)
{
    // S3 does not count as coloured, so all 9 moves left stay unspent. The plain 2 uses up one of
    // them.
    for (const auto& [line, unspent] : {std::pair{"#1 1 S3", 9}, {"#1 1 2", 8}}) {
        Play play(levelOf({line}, {.game_mode = game_mode_clean, .win_clean = 1}));
        EXPECT_TRUE(play.tap(1, 1).run.result().value().won);
        EXPECT_EQ(play.run.budget().movesLeft(), unspent);
    }
}

TEST(Stars, CountThresholdsUpToTheFirstOneMissed)
{
    // 250 passes 100 but misses 300, so counting stops there although 200 is passed too. The
    // fraction is the way from 100 to 300: 150 / 200 = 0.75.
    const int thresholds[]{100, 300, 200};
    EXPECT_EQ(check_star(thresholds, 250).count, 1);
    EXPECT_EQ(check_star(thresholds, 250).fraction, 0.75);
    EXPECT_EQ(check_star(thresholds, 300).count, 3);
}

LevelSets contestLevel(int moves, int add_step)
{
    return levelOf({"+ + + + + + + + +", "? ? ? ? ? ? ? ? ?", "? ? ? ? ? ? ? ? ?", "- - - - - - - - -"},
                   {.game_mode = game_mode_activityA, .game_step = moves, .add_step = add_step, .color_list = {1, 2}});
}

TEST(Contest, RoundsAddBirdsMovesMedalsAndHarderPieces)
{
    // The earliest round in which each of these types may appear. Other types are free from the
    // start.
    const std::map<CellType, int> first_round{{CellType::stone, 2}, {CellType::wall, 2}, {CellType::award, 6},
                                              {CellType::limit, 7}, {CellType::bomb, 8}, {CellType::fixed_bomb, 8}};
    constexpr int birds_needed[]{2, 2, 2, 3, 3, 3, 4, 4};
    constexpr int medals[]{0, 1, 2, 3, 4, 6, 8, 10};
    std::set<CellType> met;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Play play(contestLevel(50, 100), {.seed = seed, .awards = {1, 5, 3}});
        bot::Bot bot(seed);
        const auto& contest = play.run.contest();
        // Settles before each look, so the round is read only after everything has come to rest.
        for (int round = 1; play.settle().run.game_running() && (round = contest.run_level()) <= 8;) {
            ASSERT_EQ(play.run.goal().needed, birds_needed[round - 1]);
            ASSERT_EQ(contest.medal_count().value_or(0), medals[round - 1]);
            ASSERT_EQ(play.run.budget().game_step, 50 + 100 * (round - 1));
            for (const auto& cell : play.run.board().cells()) {
                ASSERT_TRUE(!first_round.contains(cell.type) || round >= first_round.at(cell.type));
                // Pieces that cannot move have to stay out of the top row, row 4.
                ASSERT_TRUE(cell.can_move || cell.position.row < 4);
                met.insert(cell.type);
            }
            if (const auto tap = bot.chooseTap(play.run))
                play.run.onCellTouch(*tap);
            else if (play.run.touch_enable())
                play.use(prop_type_all, 1, 4);
        }
        EXPECT_EQ(play.count("round 8"), 1);
        EXPECT_LE(play.run.shared_data().awards(), 3);
    }
    // Over all seeds every type must have turned up, or the round check above would have proved
    // little.
    EXPECT_EQ(met.size(), 9);
}

TEST(Contest, TapOnABoardWithoutBirdsSendsOneAndTheLastMoveEndsTheGame)
{
    Play play(levelOf({"+1 2", "1 2"}, {.game_mode = game_mode_activityA, .game_step = 1}));
    EXPECT_EQ(play.tap(1, 1).grid()[1], "B 2");
    EXPECT_FALSE(play.run.onGameRemedy(Remedy::instant_win));
    // The contest pays 10 for each of the two pieces, and the result is not a win.
    EXPECT_EQ(play.settle().run.result(), (RunResult{.score = 2 * 10, .level = 1}));
}

TEST(Contest, RoundCompletedByTheLastMoveGoesOn)
{
    Play play(levelOf({"B B 2", "-1 -1 2"}, {.game_mode = game_mode_activityA, .game_step = 1, .add_step = 5}));
    EXPECT_TRUE(play.tap(1, 1).run.game_running());
    // The last move left 0, and the new round added 5 before the game could be judged lost.
    EXPECT_EQ(play.run.budget().movesLeft(), 5);
    EXPECT_EQ(play.run.goal().reached, 0);
    EXPECT_GT(play.run.frame(), play.framesOf("round 2").at(0) + 210);
}

TEST(Bot, PlaysTowardTheGoalRatherThanTheLargestGroup)
{
    // With a single move, taking the five 2s loses. Only the small group of the 1 reaches the
    // goal.
    for (const auto& level :
         {levelOf({"B 2 2 2 3", "-1 1 2 2 3"}, {.game_mode = game_mode_target, .game_step = 1, .win_target = 1}),
          levelOf({"3 2 2 2 3", "#1 1 2 2 3"}, {.game_mode = game_mode_clean, .game_step = 1, .win_clean = 1})})
        EXPECT_EQ(bot::playGames(level, {}, 10).wins, 10);
    // Taking the 1s leaves no group to tap, so each of the three games gets stuck.
    EXPECT_EQ(bot::playGames(levelOf({"1 1 2 S1 3"}), {}, 3).dead_ends, 3);
}

} // namespace
} // namespace zizovu::rules
