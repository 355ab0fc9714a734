/*
 * Plays levels on the client's own screen and holds pictures, labels, sounds and phone calls
 * against what the rules say. Most tests write a small level as text with definition, put it in
 * place of an existing one through LevelOnScreen, and then tap slots, whose rows count from the
 * bottom. drawnBoard reads the pieces back out of the scene, and expectToShow compares them with a
 * rules board, either the screen's own or that of a second run that has no screen.
 */
#include "tests/support/LevelPlayer.h"

namespace zizovu {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

constexpr int fixture_level = 9;

/// A level of these lines, top first; `keys` holds the rest of its file.
std::string definition(std::string_view keys, const Texts& grid)
{
    // The width is the number of spaces in the top line plus one, so "+2 +3 +3" gives 3. That line
    // must therefore have single spaces, while lower lines may be padded. The grid must not be
    // empty, because its front is read.
    return fmt::format(R"({{"row": {}, "col": {}, "color_list": [4, 5, 6], {}, "grid": ["{}"]}})", grid.size(),
                       std::ranges::count(grid.front(), ' ') + 1, keys, fmt::join(grid, R"(", ")"));
}

// TestGame comes first among the bases, so the game exists when LevelPlayer takes its reference.
// Both bases have a tap, and the two using lines make them overloads, where a plain call would
// otherwise be ambiguous.
struct LevelOnScreen : TestGame, LevelPlayer {
    // The cast is needed because *this is a LevelPlayer too and could also match its copy
    // constructor.
    LevelOnScreen() : LevelPlayer(static_cast<TestGame&>(*this)) {}
    using LevelPlayer::tap;
    using TestGame::tap;

    void play(std::string_view keys, const Texts& grid, int level_id = fixture_level)
    {
        // The definition has to be replaced before the level starts and reads it.
        replaceLevel(level_id, definition(keys, grid));
        start(level_id);
    }

    /// The pictures of the piece that is drawn in each slot, in position order.
    std::vector<Texts> drawnBoard()
    {
        const auto& board = run().board();
        // One entry for each slot. Slots without a piece keep an empty list, which expectToShow
        // relies on.
        std::vector<Texts> drawn(board.cell_col() * board.cell_row());
        for (const auto& child : node("boardLayer").children()) {
            if (child->name() != "cell")
                continue;
            // A child's position is relative to the board layer, so the origin is added before the
            // point is turned into a slot and then a flat index. A piece drawn outside the board
            // makes at() throw.
            auto& pictures = drawn.at(board.index(board.get_index(board.origin() + child->position())));
            child->walk([&](const Node& part) {
                if (!part.shownPicture().empty())
                    pictures.emplace_back(part.shownPicture());
            });
        }
        return drawn;
    }

    int countPictures(std::string_view picture)
    {
        int count = 0;
        // Walks the whole scene and not just the board, so a picture left over in any layer
        // counts.
        game().engine.scene().walk([&](const Node& part) { count += part.shownPicture() == picture; });
        return count;
    }

    void expectToShow(const rules::Chessboard& board);
};

/// The pictures by which a player knows the piece.
Texts tellingPictures(const rules::Cell& cell)
{
    using enum rules::CellType;
    // Built for every cell, though only gems, specials, limits and bombs go on to use it.
    const auto gem_picture = fmt::format("gem_{}.png", cell.color);
    // The picture changes with the count: a wall with 3 left is brick_3.png.
    if (cell.type == stone || cell.type == wall)
        return {fmt::format("{}_{}.png", cell.type == stone ? "stone" : "brick", cell.count())};
    if (cell.type == limit || cell.isBomb())
        return {gem_picture, fmt::format("LNum_{}.png", cell.count())};
    if (cell.type == special)
        return {gem_picture, "skill_ligth.png"};
    if (cell.type == gem)
        return {gem_picture};
    // For other types the list is empty, so expectToShow checks only that something is drawn in
    // the slot.
    return {};
}

// Each slot must be drawn exactly when the rules have a cell there, and must hold at least the
// pictures from tellingPictures; extra ones are allowed. A failed ASSERT leaves only this method,
// so a caller that loops has to look for fatal failures itself.
void LevelOnScreen::expectToShow(const rules::Chessboard& board)
{
    const auto drawn = drawnBoard();
    for (int index = 0; index < std::ssize(drawn); ++index) {
        const auto* cell = board.get_cell_of_index(board.positionOf(index));
        ASSERT_EQ(drawn[index].empty(), cell == nullptr) << "slot " << index;
        if (cell) {
            ASSERT_THAT(drawn[index], IsSupersetOf(tellingPictures(*cell))) << "slot " << index;
        }
    }
    // Fences are not cells, so they are compared by number: pictures of each thickness against the
    // frames with that many layers.
    for (const int layers : {1, 2}) {
        int drawn_fences = 0;
        for (const auto& child : node("boardLayer").children())
            drawn_fences += child->shownPicture() == (layers == 1 ? "fence.png" : "fence2.png");
        EXPECT_EQ(drawn_fences, std::ranges::count(board.frames(), layers, &rules::Frame::fence));
    }
}

// Seven lines of seven entries. Column 1 of row 5 from the bottom, the first tap in several tests,
// is a 1 in a block of equal gems.
const Texts busy_board{
    "+? +? +B +? +? +? +?", "1 1 1 1 X4:2 5 ?", "1 1 1 P1:3 ? L5:3 ?",  "#? ##? S2 P4:1 W3 #? ##?",
    "? F6:4 ? P5:6 ? A ?",  "? ? ? ? ? ? ?",    "-? -? -? -? -? -? -?",
};
constexpr std::string_view endless = R"("game_mode": 1, "game_step": 40, "win_target": 9)";

TEST(Level, ShowsTheBoardThatTheRulesAloneArriveAt)
{
    LevelOnScreen game;
    game.play(endless, busy_board);
    // Declared ahead of the run that holds on to it, so it is destroyed after it.
    rules::RunListener deaf;
    // Takes the level sets and the setup from the game on screen, so both runs start alike and can
    // differ only in how they are driven.
    rules::LevelRun alone(game.run().level_sets(), game.level()->setup(), deaf);
    // Steps the lone run until its frame number equals the one on screen; boards and scores are
    // comparable only at equal frames.
    const auto catchUp = [&] {
        while (alone.frame() < game.run().frame())
            alone.onUpdate();
    };

    bot::Bot bot(5);
    for (int move = 0; move < 15 && !testing::Test::HasFatalFailure(); ++move) {
        // Both runs must stand at the same frame when the touch arrives, or they would handle it
        // at different moments and drift apart.
        catchUp();
        // The first tap is fixed; after it the bot picks from the lone run's board. value() throws
        // if the bot finds no move.
        const auto at = move == 0 ? rules::Position{1, 5} : bot.chooseTap(alone).value();
        alone.onCellTouch(at);
        game.tap(at.col, at.row);
        game.seconds(0.5);
        catchUp();
        game.expectToShow(alone.board());
        EXPECT_EQ(game.text("scoreLabel"), std::to_string(static_cast<int>(alone.getScore())));
    }
}

TEST(Level, TheContestGoesFromRoundToRoundUntilTheMovesRunOut)
{
    LevelOnScreen game;
    game.play(R"("game_mode": 3, "game_step": 1, "add_step": 2)", {"+B +B +2 +2", "-1 -1 -3 -3"},
              rules::contest_level_id);
    EXPECT_FALSE(game.shows("scoreProgress"));
    EXPECT_EQ(game.text("levelLabel") + game.text("medalLabel"), "10");

    game.tap(1, 1);
    // One frame after the winning tap the labels already belong to the next round.
    game.frames(1);
    EXPECT_EQ(game.text("levelLabel") + game.text("medalLabel"), "21");
    EXPECT_EQ(game.text("nowLabel") + game.text("maxLabel"), "0/2");
    EXPECT_EQ(game.text("stepLabel"), "03");

    game.playOut();
    game.waitForDialog("RemedyPanel");
    EXPECT_FALSE(game.shows("forcePanel"));
    // Turning the offer down is what brings up the settlement, and with it the finishLevel report.
    game.press("closeBtn");
    game.waitForDialog("SettlementPanel");
    EXPECT_THAT(game.phoneCalls(), Contains(R"(finishLevel["level_10000"])"));
}

TEST(Level, TheHudPetStaysAwayUntilPlayStarts)
{
    LevelOnScreen game;
    game.replaceLevel(fixture_level, definition(endless, busy_board));
    // Opened by hand in place of play, so that the intro can be watched stage by stage: gift card,
    // goal banner, then play.
    game.startBlank();
    game.open("MainGame", fixture_level);
    const auto petShown = [&] {
        int parts = 0;
        // The pet's node is there throughout, so the test counts pictures shown inside it.
        game.node("petLayer/pet").walk([&](const Node& part) { parts += !part.shownPicture().empty(); });
        return parts > 0;
    };
    game.waitUntil([&] { return game.shows("giftCard"); });
    EXPECT_FALSE(petShown());
    game.waitUntil([&] { return game.isOpen("TargerPanel"); });
    // Looks again late in the banner's time, since a pet that slipped in behind it would pass a
    // check made at its start.
    game.seconds(2.9);
    EXPECT_FALSE(petShown()) << "the goal banner stands where the pet would";
    game.waitForPlay();
    EXPECT_TRUE(petShown());
}

void expectBarsToTheEdges(TestGame& game)
{
    const auto screen = fullScreen(game.game().engine);
    EXPECT_EQ(screen.size, designSizeFor({1100, 700}));
    // How far the pictures whose names begin so reach from the left edge without a gap.
    const auto reach = [&](std::string_view picture) {
        std::vector<Rect> boxes;
        game.game().engine.scene().walk([&](const Node& part) {
            if (part.shownPicture().starts_with(picture))
                boxes.push_back(game.box(part));
        });
        // Sorting by left edge lets a single pass find the gap. With the edge at -100, boxes from
        // -100 to 0, 0 to 50 and 60 to 90 reach 50, because 60 starts beyond it. If no picture
        // matches, the result is the left edge and the check fails.
        std::ranges::sort(boxes, {}, [](const Rect& box) { return box.origin.x; });
        float reached = screen.origin.x;
        for (const auto& box : boxes)
            if (box.origin.x <= reached + 0.01)
                reached = std::max(reached, box.right());
        return reached;
    };
    EXPECT_GE(reach("hud_beam"), screen.right() - 0.01);
    EXPECT_GE(reach("hud_shelf"), screen.right() - 0.01);
    const auto backdrop = game.box(game.node("bgImage"));
    EXPECT_TRUE(backdrop.origin.x <= screen.origin.x + 0.01 && backdrop.right() >= screen.right() - 0.01 &&
                backdrop.origin.y <= screen.origin.y + 0.01 && backdrop.top() >= screen.top() - 0.01);
    // The screen is wider than the play area here, so the controls are held to 0 and winSize.width
    // and not to the screen's edges.
    for (const auto* button : {"pauseBtn", "propLayer", "petLayer"}) {
        const auto box = game.box(game.node(button));
        EXPECT_TRUE(box.origin.x >= 0 && box.right() <= winSize.width) << button;
    }
}

TEST(Level, ItsBarsReachTheEdgesOfAWideWindowWhileTheirButtonsKeepToThePlayArea)
{
    // Opened in a wide window, or in a narrow one that is then widened.
    for (const Size opened_at : {Size{1100, 700}, Size{360, 640}}) {
        SCOPED_TRACE(opened_at.width);
        TestGame game({.size = opened_at});
        LevelPlayer(game).start(1);
        // Changes nothing for the game opened wide, and widens the narrow one, so both end up
        // facing the same checks.
        game.resize({1100, 700});
        game.frames(1);
        expectBarsToTheEdges(game);
    }
}

TEST(Level, BoostersAndThePetsGiftCountAndAreReported)
{
    LevelOnScreen game;
    game.replaceLevel(fixture_level,
                      definition(R"("game_mode": 2, "game_step": 20, "win_clean": 3, "star_score": [100, 121, 1000])",
                                 {"+2 +3 +3", "#1 #1 #2"}));
    game.startBlank();
    game.game().scene.jump("MainGame", {.arguments = MainGameArgs{fixture_level, {prop_type_step, prop_type_score}}});
    game.waitUntil([&] { return game.shows("giftCard"); });
    EXPECT_EQ(game.text("talentz"), "+1");
    game.waitForPlay();
    // The level gives 20 moves and the pet's gift 1, which leaves 10 for the step booster.
    EXPECT_EQ(game.text("stepLabel"), "31");
    // Each booster has to be reported twice, as bought and as used.
    EXPECT_THAT(game.phoneCalls(), IsSupersetOf(Texts{R"(buyItem["effect_01",1,55])", R"(useItem["effect_01",1,55])",
                                                      R"(buyItem["effect_03",1,25])", R"(useItem["effect_03",1,25])"}));

    game.tap(1, 1);
    game.seconds(1);
    EXPECT_EQ(game.text("scoreLabel"), "120");
    EXPECT_EQ(game.text("nowLabel") + game.text("maxLabel"), "2/3");
    EXPECT_EQ(game.text("stepLabel"), "30");
    // A score of 120 is past the first star at 100, so its star_bg is gone. The second needs 121
    // and must keep it, even if the bar looks full to that point.
    EXPECT_FALSE(game.shows("star_01/star_bg"));
    EXPECT_TRUE(game.shows("star_02/star_bg")) << "the bar rounds up past a star that is one point away";
}

TEST(Level, AFullPowerBarShowsThePetsSkillUntilItIsUsed)
{
    LevelOnScreen game;
    Texts grid(6, "1 1 1 1 1 1 1 1 1");
    grid.emplace_back("2 2 2 2 2 2 2 2 2");
    grid.emplace_back("3 3 3 3 3 3 3 3 3");
    game.play(endless, grid);
    // Row 8 is the top line, so this tap hits the block of 54 equal gems that fills the power bar
    // in one move.
    game.tap(1, 8);
    game.seconds(2);
    EXPECT_TRUE(game.shows("skill_lv"));
    EXPECT_THAT(game.seen().sounds, IsSupersetOf({testing::HasSubstr("bonus_05"), testing::HasSubstr("boom")}));

    // The row of 2s still lies in row 2; playing it uses the skill, and skill_base is back.
    game.tap(1, 2);
    EXPECT_TRUE(game.shows("skill_base"));
}

TEST(Level, EachPropIsUsedShownAndPaidFor)
{
    for (int id = prop_type_once; id <= prop_type_cross; ++id) {
        SCOPED_TRACE(id);
        LevelOnScreen game;
        game.play(fmt::format(R"({}, "prop_list": [{}])", endless, id), busy_board);
        auto& record = game.game().record;
        // Brings the stock to exactly 2 whatever the record began with, so that 1 is left after
        // use.
        record.user_prop_change(id, 2 - record.user_prop_get(id));

        game.press("prop_1", 0.1);
        // The reset prop works as soon as its button is pressed; the others wait for a cell.
        if (id != prop_type_reset)
            game.tapCell({3, 5});
        EXPECT_EQ(game.countPictures("item"), 1);
        game.settle();
        game.seconds(1);
        game.expectToShow(game.run().board());
        EXPECT_EQ(game.countPictures("item"), 0);
        EXPECT_EQ(record.user_prop_get(id), 1);
        EXPECT_EQ(game.text("prop_1"), "1");
        // The 40 moves of the level and the pet's extra one are untouched, since a prop costs no
        // move.
        EXPECT_EQ(game.text("stepLabel"), "41");
        const auto name = fmt::format("prop_{:02}", id);
        EXPECT_THAT(game.seen().sounds, Contains(id == 2 ? "prop_01" : name)) << "the hammers share a sound";
        // Only the start of the call is matched, which leaves its last argument open.
        EXPECT_THAT(game.phoneCalls(), Contains(testing::StartsWith(fmt::format(R"(useItem["{}",1)", name))));
    }
}

TEST(Level, APropIsBoughtThenRefusedOnABirdThenPutBack)
{
    LevelOnScreen game;
    game.play(fmt::format(R"({}, "prop_list": [1, 3])", endless), busy_board);
    auto& record = game.game().record;
    // Empties the stock, so that the button offers the prop for sale and does not take it up.
    record.user_prop_change(prop_type_once, -record.user_prop_get(prop_type_once));
    record.user_money_change(30);

    game.press("prop_1");
    EXPECT_TRUE(game.shows("prop_1/plus"));
    game.key(Key::back);
    game.waitForDialog("PausePanel");
    // The second back closes only the pause panel. The run must stay paused for the purchase
    // dialog beneath it.
    game.key(Key::back);
    game.seconds(1);
    EXPECT_TRUE(game.run().pause_enable()) << "the purchase dialog is still open";
    game.press("sellBtn");
    EXPECT_EQ(game.text("prop_1"), "1");

    game.press("prop_1");
    // Column 3 of the top row holds the bird. The refusal neither spends the prop nor lets go of
    // it; only the second press of its button does that, and the stock is still 1.
    game.tap(3, 7);
    EXPECT_EQ(game.toasts(), Texts{"没有符合使用条件"});
    EXPECT_EQ(game.run().select_prop(), prop_type_once);
    game.press("prop_1");
    EXPECT_EQ(game.run().select_prop(), std::nullopt);
    EXPECT_EQ(record.user_prop_get(prop_type_once), 1);
}

TEST(Level, CanBeLeftAtAnyMoment)
{
    LevelOnScreen game;
    game.replaceLevel(fixture_level, definition(R"("game_mode": 2, "game_step": 4, "win_clean": 1)", busy_board));
    game.startBlank();
    // Through the intro, a chain of specials, the win and the bonus phase.
    bool finished = false;
    // Every round starts the level afresh and plays 23 frames longer than the one before: 0, 23,
    // 46 and so on, until a round lasts to the result.
    for (int frames = 0; !finished; frames += 23) {
        game.startAt("MainGame", fixture_level);
        for (int played = 0; played < frames; ++played) {
            if (game.run().takesInput())
                game.tapCell({1, 5});
            game.frames(1);
        }
        // Read before the jump to the blank screen, while the level's run still exists.
        finished = game.run().result().has_value();
        game.startAt("BlankScreen");
        // Gives delayed actions of the abandoned level time to show themselves as a stray dialog
        // or gem.
        game.seconds(0.5);
        ASSERT_EQ(game.dialogs(), Texts{});
        ASSERT_EQ(game.countPictures("gem_1.png"), 0);
        // Bounds the loop, which otherwise ends only when the level has a result.
        ASSERT_LT(frames, 3000) << "the level does not end";
    }
}

} // namespace
} // namespace zizovu
