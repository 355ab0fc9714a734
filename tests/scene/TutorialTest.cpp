/*
 * Plays the levels that carry a guide by doing what the guide steps point at, and compares what
 * came of it with the words listed in promises. Pupil is both player and listener: LevelRun calls
 * back into its overrides, these drop words into told_, and followTutorial cuts that stream into
 * one set per step. Afterwards the bot takes over the same run, to show that the tutorial leaves a
 * board that can still be won.
 */
#include "autoplay/Bot.h"
#include "core/Steps.h"
#include "rules/LevelRun.h"
#include "tests/scene/Shipped.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace zizovu::rules {
namespace {

using Words = std::set<std::string>;

/// A player who does what the tutorial points at, and notes what each step brought about.
class Pupil : RunListener {
public:
    Pupil(const LevelSets& level, const RunSetup& setup) : run_(level, setup, *this), bot_(setup.seed)
    {
        run_.onGameStart();
        run_.setGuideEnable(true);
    }

    /// For each step: what its windows show, then what its touch did.
    std::vector<Words> followTutorial()
    {
        std::vector<Words> story;
        for (const auto& step : run_.level_sets().guide_list) {
            // Settling comes before the clearing, so what the board still did on its own is not
            // credited to this step. The look comes before the touch, which may change what the
            // windows frame.
            awaitTurn();
            told_.clear();
            look(step);
            // A step that is merely shown still adds an entry, which keeps unrest_ and the story
            // on the same indices.
            if (!step.touch_next)
                touch(step);
            else
                unrest_.push_back(0);
            story.push_back(told_);
        }
        // From here on boardStuck accepts a reshuffle, which the bot may meet in the rest of the
        // game.
        run_.setGuideEnable(false);
        return story;
    }

    /// For each step followed, the frames from its touch until the board was still.
    const std::vector<int>& unrest() const { return unrest_; }

    bool playsOnToWin()
    {
        // The board is awaited before the result is looked at, so the bot is asked for a tap only
        // when the board is at rest and the game still open.
        for (awaitTurn(); !run_.result(); awaitTurn())
            run_.onCellTouch(bot_.chooseTap(run_).value());
        return run_.result()->won;
    }

private:
    void look(const GuideStep& step)
    {
        // Indexed by CellType less one, like the table in cellRemoved; a type put in anywhere but
        // at the end shifts the words of both.
        constexpr std::array kinds{"gem", "bird", "stone", "wall", "limit", "special", "bomb", "fixed-bomb", "award"};
        for (const auto& window : step.hollow_cell) {
            const auto* frame = run_.board().get_frame_of_index(window.position);
            const auto* cell = run_.board().get_cell_of_index(window.position);
            // A shown step counts its locked windows too, a touch step just the open ones. The
            // fence is asked about before the piece, so a fenced piece is noted as "fence" and not
            // by its kind.
            if (step.touch_next || !window.lock)
                note(!frame         ? "hole"
                     : frame->fence ? "fence"
                     : cell         ? kinds[static_cast<int>(cell->type) - 1]
                                    : "empty");
        }
    }

    void touch(const GuideStep& step)
    {
        const auto& board = run_.board();
        const auto at = board.get_index(step.hand_pos);
        const auto is_open = [at](const auto& window) { return window.position == at && !window.lock; };
        const auto holds_hand = [&](const auto& window) {
            return rectContainsPoint(step.hand_pos, window.rect) && !window.lock;
        };
        EXPECT_TRUE(step.hand_enable);
        EXPECT_TRUE(std::ranges::any_of(step.hollow_cell, is_open) || std::ranges::any_of(step.hollow_rect, holds_hand))
            << "the hand is on no open window: " << step.txt.value_or("");

        // A hand off the board is taken to be over the row of prop buttons: x = 170 gives 170 / 80
        // = 2, the third entry of prop_list. An index past the end or an entry without a prop
        // throws.
        constexpr int prop_button_pitch = 80;
        if (board.contains(at))
            run_.onCellTouch(at);
        else
            run_.setSelectProp(run_.level_sets().prop_list.at(int(step.hand_pos.x) / prop_button_pitch).value(), 0);
        unrest_.push_back(awaitTurn());
    }

    /// The frames until the board has come to rest.
    int awaitTurn()
    {
        constexpr int patience = 10'000;
        int frames = 0;
        // Returns 0 when the board is already at rest. A result ends the wait as well, and a run
        // still busy after 10'000 updates throws instead of hanging the test.
        for (; !run_.touch_enable() && !run_.result(); ++frames) {
            if (frames == patience)
                throw std::runtime_error("the turn does not end");
            run_.onUpdate();
        }
        return frames;
    }

    // A set forgets order and repeats: two birds freed in one step leave a single "freed".
    void note(std::string word) { told_.insert(std::move(word)); }

    void groupPopped(const Cell& tapped, int) override { note(fmt::format("pop:{}", colorName(tapped))); }
    void cellRemoved(const Cell& cell) override
    {
        constexpr std::array kinds{"", "freed", "broken", "broken", "unlocked", "", "defused", "defused", ""};
        if (const std::string word = kinds[static_cast<int>(cell.type) - 1]; !word.empty())
            note(word);
    }
    void cellCracked(const Cell&) override { note("cracked"); }
    void cellRecoloured(const Cell& cell) override { note(fmt::format("painted:{}", colorName(cell))); }
    void fenceCut(const Frame&) override { note("cut"); }
    void specialSummoned(const Cell& special, double) override { note(fmt::format("summoned:{}", special.count())); }
    void skillFired(EffectType skill, const Cell*) override { note(fmt::format("fired:{}", static_cast<int>(skill))); }
    void bombExploded(const Cell&) override { note("exploded"); }
    void propSelected(PropType prop) override { note(fmt::format("chose:{}", static_cast<int>(prop))); }
    void propStarted(PropType prop, const Cell*) override { note(fmt::format("used:{}", static_cast<int>(prop))); }
    void boardStuck() override { EXPECT_FALSE(run_.guide_enable()) << "a reshuffle spoils the tutorial"; }

    static std::string_view colorName(const Cell& cell)
    {
        // Colours count from 1; colour 0 would become a huge index, at which at() throws. The view
        // points to a literal, which outlives the array.
        return std::array{"red", "yellow", "green", "blue", "purple", "orange"}.at(cell.color - 1);
    }

    // Declared, like unrest_, ahead of run_, which is handed *this as its listener while it is
    // being built; the set is ready before a callback could need it.
    Words told_;
    std::vector<int> unrest_;
    LevelRun run_;
    bot::Bot bot_;
};

using Tutorials = Shipped;

/// What the bubbles promise, step by step. A step may bring about more than it promises.
const std::map<int, std::vector<std::vector<std::string>>> promises{
    {1, {{"bird"}, {"pop:yellow", "freed"}, {"pop:green", "freed"}, {"pop:blue"}, {"pop:yellow"}, {}}},
    {2, {{"summoned:1"}, {"special", "fired:1"}, {"pop:red", "summoned:1"}, {"special", "fired:1"}, {}}},
    {3,
     {{},
      {"pop:green"},
      {"pop:yellow"},
      {"pop:blue"},
      {"pop:red", "summoned:1"},
      {"summoned:2"},
      {"special", "fired:2"},
      {}}},
    {4, {{"stone"}, {"broken"}, {"cracked"}, {"stone"}, {}}},
    {7, {{"chose:1"}, {"stone", "used:1", "broken"}}},
    {8, {{"fence"}, {"fence", "cut", "summoned:1"}, {"fired:1", "cut"}, {}}},
    {9, {{"hole"}}},
    {11, {{}, {"special", "fired:3"}, {"special", "fired:4"}, {"special", "fired:5"}, {"special", "fired:6", "freed"}}},
    {14, {{"limit"}, {"pop:red", "unlocked"}, {"limit"}}},
    {19, {{"chose:2"}, {"stone", "used:2", "broken"}}},
    {23, {{"chose:3"}, {"limit", "used:3", "unlocked"}}},
    {26, {{"wall"}, {"cracked"}, {"wall"}}},
    {29, {{"chose:5"}, {"used:5", "painted:red"}}},
    {41, {{"bomb"}, {"bomb", "defused", "exploded"}, {"stone"}}},
    {42, {{"used:4"}}},
};

TEST_F(Tutorials, EveryPointedTouchDoesWhatItsBubbleSaysAndTheLevelCanStillBeWon)
{
    constexpr std::uint64_t seeds = 12;
    for (const auto& entry : catalogue.level_list()) {
        const auto& sets = level(entry.level_id);
        if (sets.guide_list.empty())
            continue;
        // Throws for a guided level that has no entry, so a new guide needs its promises written
        // down above.
        const auto& promised = promises.at(entry.level_id);
        for (const int attempt : {1, 3}) {
            SCOPED_TRACE(fmt::format("level {}, attempt {}", entry.level_id, attempt));
            bool won = false;
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                Pupil pupil(sets, {.seed = seed, .attempt = attempt});
                // Also fills unrest(), so it has to run before the checks below. These leave out
                // the last step, since no bubble follows it.
                const auto story = pupil.followTutorial();
                ASSERT_EQ(story.size(), promised.size());
                for (std::size_t step = 0; step < story.size(); ++step)
                    EXPECT_THAT(story[step], testing::IsSupersetOf(promised[step])) << "step " << step + 1;
                // The next bubble must not explain a board that is still empty or falling.
                for (std::size_t step = 0; step + 1 < story.size(); ++step)
                    EXPECT_LE(pupil.unrest()[step], stepsFor(sets.guide_list[step].next_time))
                        << "step " << step + 2 << " shows on a moving board, seed " << seed;
                // After the first win the shortcut spares the long game, while the tutorial itself
                // is still followed with the remaining seeds.
                won = won || pupil.playsOnToWin();
            }
            EXPECT_TRUE(won);
        }
    }
}

} // namespace
} // namespace zizovu::rules
