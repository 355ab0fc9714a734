/*
 * Plays single turns on small boards and compares the board, the score and the frames of events
 * with worked values. Boards use the words of level files, with the top line first, while taps
 * count columns from the left and rows from the bottom, both from 1. Play runs each tap to the end
 * of its turn, so tests about timing step frames by hand or read the recorded ones.
 */
#include "tests/rules/Play.h"

namespace zizovu::rules {
namespace {

using testing::ElementsAre;

struct Turn {
    Grid before;
    Position tap;
    Grid after;
    int score;
};

// Every turn gets a fresh run, so scores are not carried from one entry to the next.
void expectTurns(std::initializer_list<Turn> turns)
{
    for (const auto& [before, tap, after, score] : turns) {
        SCOPED_TRACE(testing::PrintToString(before));
        Play play(before);
        play.tap(tap.col, tap.row);
        EXPECT_EQ(play.grid(), after);
        EXPECT_EQ(play.run.getScore(), score);
    }
}

// Gives "1 1 1" for 3; the first gem is always there, so 0 gives "1" too.
std::string row(int gems)
{
    std::string line = "1";
    while (--gems > 0)
        line += " 1";
    return line;
}

TEST(Board, CountsAreReadByKind)
{
    // The board, not the parser, brings counts into the range of their kind: W9 is cut to W6 and
    // P3:9 to P3:6, while a 0 becomes 1 for S and P, 3 for L and 9 for X.
    EXPECT_THAT(Play({"1 1 S0 W9 L2:0 P3:0 P3:9 X4:0 F5:2 ##_ ."}).grid(),
                ElementsAre("1 1 S1 W6 L2:3 P3:1 P3:6 X4:9 F5:2 ##_ ."));
}

TEST(Board, FirstAttemptDealsColoursInReadingOrderAndColourlessPiecesUseADraw)
{
    auto level = levelOf({"? B ? _ . ?", "S1 1 1 + ? -"});
    level.color_list = {5, 2, 3, 4};
    // The list 5, 2, 3, 4 goes round in reading order. B uses up the 2, so the next gem is 3; S1
    // uses up the 5 of the second round. Holes, empty slots and gems with a given colour take
    // nothing.
    EXPECT_THAT(Play(level).grid(), ElementsAre("5 B 3 _ . 4", "S1 1 1 2 3 4"));

    for (const int attempt : {2, 3})
        EXPECT_NE(Play(level, {.seed = 1, .attempt = attempt}).grid(),
                  Play(level, {.seed = 2, .attempt = attempt}).grid());

    // A level without colours falls back on those carried over from an earlier run.
    level.color_list.clear();
    EXPECT_EQ(Play(level, {.carryover = {.color_list = {6}}}).grid()[0], "6 B 6 _ . 6");
}

TEST(Tap, PopsTheGroupAndHitsObstaclesBesideIt)
{
    // Each popped gem scores 20 times the group size: two give 2 * 40 = 80, three give 180 and
    // five give 500. L1:3 pops since the group has three pieces, but L1:4 stays and is not
    // counted. X1:1 enlarges the group without scoring itself, which leaves 40. S3 touches three
    // of the five gems and is gone after one tap.
    expectTurns({
        {{"2 2 1", "1 1 2"}, {1, 1}, {"_ _ 1", "2 2 2"}, 80},
        {{"1 1 L1:3"}, {1, 1}, {"_ _ _"}, 180},
        {{"1 1 L1:4"}, {3, 1}, {"_ _ L1:4"}, 80},
        {{"S1 1 1 W3"}, {2, 1}, {"_ _ _ W2"}, 180},
        {{"1 1 1", "1 S3 1"}, {1, 1}, {"_ _ _", "_ _ _"}, 800},
        {{"##1 #1 #S2 #2"}, {1, 1}, {"#_ _ #S1 #2"}, 80},
        {{"1 X1:1 X2:3"}, {1, 1}, {"_ _ X2:2"}, 40},
    });
}

TEST(Tap, ThatPopsNothingOnlyShakesThePiece)
{
    const Grid grid{"2 2 3 S1 S1 L1:4 L1:4 L1:4 X4:1"};
    Play play(grid);
    // A lone gem, an obstacle, and a limit gem whose group of three is short of its four.
    play.tap(3, 1).tap(4, 1).tap(7, 1);
    EXPECT_EQ(play.count("shake"), 3);
    EXPECT_EQ(play.grid(), grid);
    EXPECT_EQ(play.run.budget().action_step, 0);
}

TEST(Tap, OfSevenLeavesASpecialOnTheTappedSlot)
{
    // The blocked L1:9 does not count towards the seven, so six gems pop for 6 * 120 and leave no
    // special.
    expectTurns({
        {{row(6) + " L1:9"}, {3, 1}, {"_ _ _ _ _ _ L1:9"}, 720},
        {{row(7)}, {3, 1}, {"_ _ P1:1 _ _ _ _"}, 980},
    });
    for (const auto& [size, praise] : {std::pair{9, 0}, {10, 1}, {11, 1}, {12, 2}, {17, 4}, {18, 5}})
        EXPECT_EQ(Play({row(size)}).tap(1, 1).count("praise " + std::to_string(praise)), 1) << size;
}

TEST(Tap, FullPowerGoesIntoTheNextSpecial)
{
    Play play({row(25) + " 2 2 3 3 3 3 3 3 3 4 4"}, {.pet = {.level = 3, .power = 1}});
    // Each gem gives 4 power, so 25 fill it to 100, after the first special was made at level 1.
    // The pair adds nothing more. The next seven spend it all on a special of level 4 and then
    // start again with 7 * 4 = 28.
    play.tap(1, 1).tap(26, 1);
    EXPECT_EQ(play.run.board().get_cell_of_index({1, 1})->count(), 1);
    EXPECT_EQ(play.run.getPower(), 100);
    play.tap(28, 1);
    EXPECT_EQ(play.run.board().get_cell_of_index({28, 1})->count(), 4);
    EXPECT_EQ(play.run.getPower(), 7 * 4);
}

TEST(Tap, OnALimitGemThatStaysLeavesThePowerAndTheSpecialToTheNextTap)
{
    Play play({row(25) + " 2 3 3 3 3 3 3 3 L3:9 2 4 4 4 4 4 4 4"}, {.pet = {.level = 3, .power = 1}});
    // The group holds eight pieces and L3:9 wants nine, so the seven gems pop around the tapped
    // piece. Its slot stays taken and no special can be made there, so the full power has to
    // survive until a tap that makes one.
    play.tap(1, 1).tap(34, 1);
    EXPECT_THAT(play.grid()[0], testing::EndsWith(" 2 _ _ _ _ _ _ _ L3:9 2 4 4 4 4 4 4 4"));
    EXPECT_FALSE(play.run.board().get_cell_of_index({34, 1})->create_code);
    EXPECT_EQ(play.run.getPower(), 100);
    play.tap(36, 1);
    EXPECT_EQ(play.run.board().get_cell_of_index({36, 1})->count(), 4);
    EXPECT_EQ(play.run.getPower(), 7 * 4);
}

TEST(Tap, BoosterMultipliesTheScoreAndThePetsRoundedDownShare)
{
    Play play({"1 1 1"}, {.pet = {.score = 0.06}, .boosters = {.score = 0.5}});
    // A gem in a group of three is worth 60, or 90 with the booster. The pet's 6 percent is 3.6,
    // rounded down to 3 before the booster makes it 4.5; rounding afterwards would give 5.
    EXPECT_EQ(play.tap(1, 1).run.getScore(), 3 * (90 + 4.5));
}

TEST(Gravity, PiecesFallSlideAndSpawn)
{
    // W and F hold their slots, and pieces slide diagonally into the gaps below or beside them.
    // With both sides open, the 2 on top of W5 goes left. In the last board B and A leave through
    // the marked bottom slots for 2000 together, while the B above the unmarked slot stays.
    expectTurns({
        {{"+2 3", "1 3", "1 4"}, {1, 1}, {"2 3", "1 3", "2 4"}, 80},
        {{"W5 F2:9 3", "1 1 4"}, {1, 1}, {"W4 F2:8 _", "_ 3 4"}, 80},
        {{". 2 . .", "1 W5 1 1"}, {3, 1}, {". _ . .", "1 W4 2 _"}, 80},
        {{". 2 . . .", "_ W5 _ 1 1"}, {4, 1}, {". _ . . .", "2 W5 _ _ _"}, 80},
        // A shaft is entered at its top.
        {{". 2 . .", "_ 3 . .", "_ W5 1 1"}, {3, 1}, {". _ . .", "_ _ . .", "2 W4 3 _"}, 80},
        {{". 2 .", "_ 3 .", "_ 4 1", "W5 W5 1"}, {3, 1}, {". _ .", "_ _ .", "2 4 _", "W5 W4 3"}, 80},
        {{"B A B", "-1 -1 1"}, {1, 1}, {"_ _ _", "_ _ B"}, 180 + 2000},
    });
}

TEST(Gravity, BirthSlotFeedsItsOwnColumnBeforeAnythingSlidesIn)
{
    auto level = levelOf({"+1 2", "1 3", "1 3"});
    level.color_list = {5};
    // The 2 and the 3 beside the gap could slide in, but three new pieces fill the column first.
    EXPECT_THAT(Play(level).tap(1, 1).grid(), ElementsAre("5 2", "5 3", "5 3"));
}

TEST(Timing, ATurnTakesItsStepsOneAFrame)
{
    Play play({"1 1 2 2"});
    play.run.onCellTouch({1, 1});
    // The group pops in frame 6 and not before, and the move is counted with it.
    EXPECT_EQ(play.step(5).run.getScore(), 0);
    EXPECT_EQ(play.step(1).run.getScore(), 80);
    EXPECT_EQ(play.run.budget().action_step, 1);
    EXPECT_EQ(play.settle().run.frame(), 8);
}

TEST(Timing, TheFirstFallOfAllIsSlowerThanLaterOnes)
{
    const Grid grid{"2 2", "1 1"};
    Play first(grid);
    EXPECT_EQ(first.tap(1, 1).run.frame(), 8 + 10);
    // Whether a fall has already happened travels in the carryover, so the second run begins with
    // the faster one.
    EXPECT_EQ(Play(grid, {.carryover = first.run.carryover()}).tap(1, 1).run.frame(), 8 + 7);
}

TEST(Timing, PlayStartsAfterTheGiftCardAndTheGoalBanner)
{
    Play play(levelOf({"1 1"}), {}, false);
    // The run has not been started yet, so these 200 frames must not count towards the banners.
    EXPECT_FALSE(play.step(200).run.onCellTouch({1, 1}));
    play.run.pauseSet();
    play.step(200);
    // The pause holds back neither banner; it only blocks touches until it is lifted.
    EXPECT_THAT(play.framesOf("goal banner"), ElementsAre(1 + 186));
    EXPECT_THAT(play.framesOf("start"), ElementsAre(1 + 186 + 180));
    EXPECT_FALSE(play.run.onCellTouch({1, 1}));
    play.run.pauseUnset();
    EXPECT_TRUE(play.run.onCellTouch({1, 1}));
}

TEST(Timing, NoInputIsTakenUntilTheTurnIsWhollyOver)
{
    Play play({"B 2 2 3 3 4 4", "P1:1 1 1 1 1 1 1", ". . . . . 5 5"});
    play.run.onCellTouch({1, 2});
    // Waits until the move is counted and the 2 has left its slot. The pair of 5s lies idle all
    // the while, yet neither a touch nor a prop may be accepted.
    while (play.run.budget().action_step == 0 || play.run.board().get_cell_of_index({2, 3})) {
        ASSERT_FALSE(play.run.touch_enable()) << play.run.frame();
        ASSERT_FALSE(play.run.onCellTouch({2, 3}) || play.run.setSelectProp(prop_type_once, 1));
        play.step(1);
    }
    EXPECT_THAT(play.settle().grid(), ElementsAre("B _ _ _ _ _ _", "P1:1 2 2 3 3 4 4", ". . . . . 5 5"));
}

TEST(Special, ClearsThePatternOfItsLevel)
{
    const std::vector<Grid> upper_right_quarters{
        {"x....", "x....", "x....", "x....", "xxxxx"}, {"x....", "x....", "x....", "xx...", "xxxxx"},
        {"x....", "x....", "x.x..", "xx...", "xxxxx"}, {"x....", "xx...", "x.x..", "x..x.", "xxxxx"},
        {"x...x", "x..x.", "x.x..", "xx...", "xxxxx"}, {"xx...", "xx...", "xx...", "xxxxx", "xxxxx"},
    };
    for (int level = 1; level <= 6; ++level) {
        // W5 survives a hit and does not fall, so each slot keeps its place and a missing fence
        // marks it as hit.
        Grid grid(9, "#W5 #W5 #W5 #W5 #W5 #W5 #W5 #W5 #W5");
        grid[4] = "#W5 #W5 #W5 #W5 #P1:" + std::to_string(level) + " #1 #W5 #W5 #W5";
        Play play(grid);
        for (const auto& frame : play.tap(5, 5).run.board().frames()) {
            const auto [dx, dy] = frame.position - Position{5, 5};
            EXPECT_EQ(frame.fence == 0, upper_right_quarters[level - 1][4 - std::abs(dy)][std::abs(dx)] == 'x')
                << "level " << level << " at " << dx << "," << dy;
        }
    }
}

TEST(Special, PatternIsFoundWithoutScanningTheBoardButAsAScanWouldFindIt)
{
    const auto scanned = [](EffectType skill, Position centre, int cols, int rows) {
        std::vector<std::pair<Position, int>> slots;
        for (int col = 1; col <= cols; ++col)
            for (int row = 1; row <= rows; ++row)
                if (const auto distance = patternDistance(skill, Position{col, row} - centre))
                    slots.emplace_back(Position{col, row}, *distance);
        return slots;
    };
    for (const auto& [cols, rows] : {std::pair{32, 32}, {9, 9}, {1, 7}, {5, 1}})
        for (const auto centre : {Position{1, 1}, {cols, rows}, {(cols + 1) / 2, (rows + 1) / 2}, {cols, 1}})
            for (int skill = effect_type_l1; skill <= effect_type_l6; ++skill) {
                std::vector<std::pair<Position, int>> found;
                for (const auto [position, distance] : patternSlots(EffectType(skill), centre, cols, rows))
                    found.emplace_back(position, distance);
                // Compares order as well as content: column by column, each from the bottom up.
                // The narrow boards and the corners test the clipping at the edges.
                EXPECT_EQ(found, scanned(EffectType(skill), centre, cols, rows))
                    << "level " << skill << " at " << centre.col << "," << centre.row << " of " << cols << " by "
                    << rows;
            }
}

TEST(Special, ScoresItselfAndWhatItHits)
{
    // The special brings 2500 and the gem popped with it 40. Pieces the pattern clears bring 20,
    // or 100 for S1, while an S that merely loses a count brings nothing. The fenced 2 loses both
    // fences as it goes, the empty slot beside it just one.
    expectTurns({
        {{"P1:1 1 2 S1 S3 B L3:7 X4:1"}, {2, 1}, {"_ _ _ _ S2 B _ _"}, 2500 + 40 + 20 + 100 + 20},
        {{"1 P1:1 ##2 ##_ ##S3"}, {1, 1}, {"_ _ _ #_ #S2"}, 2500 + 40 + 20},
    });
}

TEST(Special, PatternIsCentredOnWhereItHasFallenTo)
{
    Play fallen({"P1:1 . .", "2 3 3", "2 1 4"});
    // The first tap drops the special from row 3 to row 1; only a pattern centred there clears the
    // bottom line.
    EXPECT_THAT(fallen.tap(1, 1).tap(1, 1).grid(), ElementsAre("_ . .", "_ _ _", "_ 3 3"));
}

TEST(Special, ChainFiresAfterItsFuseOrPreview)
{
    Play play({"P1:3 1 P2:1 #P3:2"});
    play.tap(1, 1);
    EXPECT_THAT(play.framesOf("dim preview"), ElementsAre(0));
    // The tapped special previews for 60 frames. Its effect then spreads by 3 frames a slot: P2:1,
    // two slots away, is reached after 6 and burns for 30, while P3:2, three slots away, is
    // reached after 9 and gets its own preview of 60. The fence is cut at once, without waiting
    // for the spread.
    EXPECT_THAT(play.framesOf("fired 3"), ElementsAre(60));
    EXPECT_THAT(play.framesOf("fired 1"), ElementsAre(60 + 6 + 30));
    EXPECT_THAT(play.framesOf("preview"), ElementsAre(60 + 9));
    EXPECT_THAT(play.framesOf("fired 2"), ElementsAre(60 + 9 + 60));
    EXPECT_THAT(play.framesOf("silent fence"), ElementsAre(60));
    EXPECT_EQ(play.run.frame(), 60 + 9 + 60 + 48 + 1);
    EXPECT_EQ(play.run.getScore(), 3 * 2500 + 40);
}

TEST(Bomb, TurnsGemsAndBombsAroundItToStoneBeforeAnythingFalls)
{
    // X4:1 counts down to 0 with this move and goes off. Gems, F and the bomb itself turn into S2,
    // while B, L, W and P stay as they are. L3:3 reaches the bottom only after that, or the blast
    // would have met another board.
    expectTurns({
        {{"2 B L3:3 .", "3 #X4:1 F5:7 1", "W1 P6:1 4 1"}, {4, 1}, {"S2 B _ .", "S2 S2 S2 _", "W1 P6:1 S2 L3:3"}, 80},
        // The second bomb goes off although the first has already turned it to stone.
        {{"1 1 2 X3:1 X4:1 5 6"}, {1, 1}, {"_ _ S2 S2 S2 S2 6"}, 80},
    });
    EXPECT_THAT(Play({"1 1 X2:1"}).tap(1, 1).framesOf("bomb"), ElementsAre(6 + 30));
}

TEST(Prop, ActsOnTheBoardWithoutCostingAMove)
{
    struct Use {
        PropType prop;
        Grid before;
        Grid after;
        int score;
    };
    // Each prop is used on column 2 of the bottom line. Once, 3x3 and same remove a piece whatever
    // its count; cross and all strike once, so S2 becomes S1. Reset raises counts to 9 but leaves
    // 12 alone, and set recolours the neighbours without touching their counts.
    for (const auto& [prop, before, after, score] : std::initializer_list<Use>{
             {prop_type_once, {"S1 W5 1 1"}, {"S1 _ 1 1"}, 100},
             {prop_type_once, {"2 A 1 1"}, {"2 A 1 1"}, 0},
             {prop_type_3x3, {"W5 S5 2 1", "B 3 X4:2 1"}, {"_ _ _ _", "B _ 1 1"}, 400},
             {prop_type_same, {"L2:7 2 1 1 2 S1"}, {"_ _ 1 1 _ S1"}, 300},
             {prop_type_reset, {"X2:3 F3:8 X4:12 1 1"}, {"X2:9 F3:9 X4:12 1 1"}, 0},
             {prop_type_set, {"B L3:5 S1 1", "X4:2 2 3 1"}, {"B L2:5 S1 1", "X2:2 2 2 1"}, 0},
             {prop_type_cross, {". ##W2 . .", "##B ##2 #1 1"}, {". #W1 . .", "#B _ _ _"}, 300},
             {prop_type_all, {"B 1 1 S2 A"}, {"B _ _ S1 A"}, 200},
         }) {
        SCOPED_TRACE(testing::PrintToString(before));
        Play play(before);
        EXPECT_EQ(play.use(prop, 2, 1).grid(), after);
        EXPECT_EQ(play.run.getScore(), score);
        EXPECT_EQ(play.run.budget().action_step, 0);
        // Indexed by the prop's number less one: the frame in which the stock is charged.
        EXPECT_THAT(play.framesOf("spent"), ElementsAre(std::array{73, 73, 60, 60, 60, 45, 0}[prop - 1]));
    }
}

TEST(Prop, RefusedOrUnownedSpendsNothing)
{
    Play play({"B S1 X2:9 1 1"});
    play.use(prop_type_once, 1, 1).use(prop_type_same, 2, 1);
    // A refusal leaves the prop selected; choosing it again puts it away.
    EXPECT_EQ(play.run.select_prop(), prop_type_same);
    play.run.setSelectProp(prop_type_same, 1);
    EXPECT_EQ(play.run.select_prop(), std::nullopt);
    // Refused because the only countdown already stands at 9.
    play.use(prop_type_reset);
    play.run.setSelectProp(prop_type_once, 0);
    EXPECT_EQ(play.run.select_prop(), std::nullopt);
    EXPECT_EQ(play.count("refused"), 3);
    EXPECT_EQ(play.count("no stock"), 1);
    EXPECT_EQ(play.count("spent"), 0);
}

TEST(Prop, ClickedInATutorialIsFreeOnce)
{
    Play play({"S1 S1 1 1"});
    play.run.setGuideEnable(true);
    // The stock is 0, yet the click counts, and the free use outlasts the tutorial itself.
    play.run.setSelectProp(prop_type_once, 0);
    play.run.setGuideEnable(false);
    EXPECT_EQ(play.tap(1, 1).count("spent"), 0);
    EXPECT_EQ(play.use(prop_type_once, 2, 1).count("spent"), 1);
    EXPECT_THAT(play.grid(), ElementsAre("_ _ 1 1"));
}

TEST(Stuck, BoardIsRecolouredAndAnimatedSlotBySlot)
{
    auto level = levelOf({"1 1 2 3 L3:3 S1"});
    level.color_list = {5};
    Play play(level);
    // tap stops at the banner, so this is the frame in which it is told.
    const int banner = play.tap(1, 1).run.frame();
    EXPECT_THAT(play.settle().grid(), ElementsAre("_ _ 5 5 L3:3 S1"));
    // Slots follow one another by a frame: column 3 lies two slots from the first, column 4 three.
    // L3:3 and S1 are passed over.
    EXPECT_THAT(play.framesOf("grow"), ElementsAre(banner + 69 + 2 + 12, banner + 69 + 3 + 12));
    EXPECT_EQ(play.run.frame(), banner + 69 + 3 + 12 + 12 + 1);
}

TEST(Stuck, StripesOfAFirstAttemptAreBrokenUpWhenPlayStarts)
{
    // Four colours dealt over nine columns shift by one from line to line, since 9 = 2 * 4 + 1, so
    // no two neighbours match.
    Play play(Grid(9, "? ? ? ? ? ? ? ? ?"));
    EXPECT_TRUE(play.settle().run.touch_enable());
    EXPECT_EQ(play.count("stuck"), 1);
    for (int color = 1; color <= 4; ++color)
        EXPECT_GT(std::ranges::count(play.run.board().cells(), color, &Cell::color), 8);
}

TEST(Stuck, BoardBeyondHelpIsLeftAloneUntilItChanges)
{
    Play play({"1 1 2 S1 3"});
    // S1 parts the last two gems, so no recolouring can make a pair. The banner must not come back
    // in each of the 1000 frames, only once the board has changed.
    play.tap(1, 1).settle().step(1000);
    EXPECT_TRUE(play.run.touch_enable());
    EXPECT_THAT(play.grid(), ElementsAre("_ _ 1 S1 1"));
    EXPECT_EQ(play.count("stuck"), 1);
    EXPECT_EQ(play.use(prop_type_once, 4, 1).count("stuck"), 2);
}

TEST(Stuck, EmptyBoardUnderABirthSlotFillsOnceTheBannerHasGone)
{
    auto level = levelOf({"+_ _", "_ _"});
    level.color_list = {5};
    Play play(level);
    EXPECT_EQ(play.settle().count("stuck"), 1);
    // New pieces fall down column 1 and one slides to the bottom of column 2; nothing can reach
    // the slot above it.
    EXPECT_THAT(play.settle().grid(), ElementsAre("5 _", "5 5"));
}

TEST(Hint, ShowsTheFirstGroupOfSevenBlockedGemsIncluded)
{
    // Six 2s are too few. The six 3s count as seven with L3:9, although it could not pop, and they
    // come before the longer group of eight. The last hint is read, from the frame in which the
    // turn ends.
    EXPECT_EQ(Play({"2 2 2 2 2 2 3 3 3 3 3 3 L3:9 4 4 " + row(8)}).tap(14, 1).framesOf("hint 7").back(), 8);
}

} // namespace
} // namespace zizovu::rules
