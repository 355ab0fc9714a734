#pragma once

#include "rules/Cell.h"
#include "rules/Frame.h"
#include "rules/GameMode.h"
#include "rules/PropType.h"

#include <optional>
#include <span>

namespace zizovu::rules {

/// How long the rules wait for what the view shows, in seconds.
namespace duration {
constexpr double gift_card = 3.1;
constexpr double goal_banner = 3;
constexpr double special_growth = 0.1;
constexpr double preview = 1;
constexpr double stuck_banner = 1.15;
constexpr double shrink = 0.2;
constexpr double growth = 0.2;
constexpr double win_banner = 2.2;
constexpr double round_banner = 3.5;
constexpr double bonus_banner = 2;
constexpr double bonus_light = 0.5;
} // namespace duration

/// Where a new special's icon sets out from, in the play area.
constexpr Vec2 special_flight_start{380, 45};

struct RunResult {
    bool won = false; ///< Never in the contest, which ends only when the moves run out.
    double score = 0; ///< May hold a half.
    int star = 0;
    std::optional<int> medal; ///< The contest's medals; none before the first completed round.
    int level = 0;            ///< The contest round reached.

    bool operator==(const RunResult&) const = default;
};

/// Everything in a level that must be seen or heard, told in the frame in which it happens. What changes steadily
/// (where pieces are, score, power, budget, goal) is read from the run instead. A listener may read the run, pause it
/// and start or end a tutorial; it must not step it or touch it. The base ignores everything.
class RunListener {
public:
    virtual ~RunListener() = default;

    /// The pet shows its gifts.
    virtual void introStarted() {}
    /// The gift card has gone and the goal banner opens.
    virtual void goalBannerDue() {}
    /// The moment to start the level's tutorial.
    virtual void playStarted() {}

    /// Any piece but those that the board was built with.
    virtual void cellCreated(const Cell&) {}
    /// The piece is off the board, credited or replaced; its picture goes once its animations have ended. A bomb that
    /// a stone replaced is still named by `bombExploded` and `cellRemoved` afterwards, but is released only once.
    virtual void cellReleased(const Cell&) {}
    /// A tap on it was refused, or it is a limit gem that its group was too small for.
    virtual void cellShaken(const Cell&) {}
    /// A stone or wall absorbed a hit: its new picture, the shake and the break look.
    virtual void cellCracked(const Cell&) {}
    /// `count()` changed without a hit: a bomb ticked or was wound back, a hammer weakened an obstacle.
    virtual void cellCountChanged(const Cell&) {}
    /// The colour brush painted it.
    virtual void cellRecoloured(const Cell&) {}
    /// The removal look of its kind: burst, break, the bird's flight, the opening packet.
    virtual void cellRemoved(const Cell&) {}
    /// The slot lost a layer; `fence` tells how many are left.
    virtual void fenceCut(const Frame&) {}

    /// A tap was valid. `praise` is the banner that the group's size earns, 1 to 5, or 0.
    virtual void groupPopped(const Cell& /*tapped*/, int /*praise*/) {}
    /// Follows `cellCreated`. Its icon flies to it for that long, and then it grows.
    virtual void specialSummoned(const Cell&, double /*flight_seconds*/) {}
    /// The points as added, booster included, and the point of the board at which they float.
    virtual void scoreAdded(double /*points*/, Vec2 /*board_point*/) {}
    virtual void petScoreAdded(double /*points*/) {}

    /// A skill shows its pattern (`patternDistance`). The screen is dimmed meanwhile for a tapped one.
    virtual void previewStarted(const Cell&, EffectType, bool /*dimmed*/) {}
    virtual void previewEnded(bool /*dimmed*/) {}
    /// The tint and the shake; the animation and the sound too when a piece stands at the pattern's centre, whose
    /// `remove_level` picks the animation of level 1.
    virtual void skillFired(EffectType, const Cell* /*centre*/) {}
    virtual void bombExploded(const Cell&) {}

    /// These pieces flash.
    virtual void hintShown(std::span<Cell* const>) {}
    /// The banner of a board without a move.
    virtual void boardStuck() {}
    /// The piece shrinks away after the delay. Until it grows back its picture keeps the old colour.
    virtual void cellShrinks(const Cell&, double /*delay*/) {}
    /// It grows from nothing, drawn in its present colour.
    virtual void cellGrows(const Cell&) {}

    /// The prop waits for its target.
    virtual void propSelected(PropType) {}
    /// The prop bar goes back to rest.
    virtual void propDeselected(PropType) {}
    /// The player owns none: the purchase dialog opens.
    virtual void propOutOfStock(PropType) {}
    /// It has nothing to act on there.
    virtual void propRefused(PropType) {}
    /// Its animation and sound; it acts after `propActionDelay`. The magic watch has no target.
    virtual void propStarted(PropType, const Cell* /*target*/) {}
    /// It acted and the use was not free: one leaves the stock.
    virtual void propSpent(PropType) {}

    /// Pause the run while the offer is open and call `onGameRemedy` after a payment; running on declines it.
    virtual void continueOffered(GameMode, int /*remedy_count*/) {}
    /// Play goes on after a bought continue or in a new contest round.
    virtual void playResumed() {}
    virtual void levelWon() {}
    /// A contest round is complete.
    virtual void roundWon(int /*next_round*/) {}
    virtual void bonusStarted() {}
    virtual void bonusLightSent(const Cell&) {}
    /// The piece may have left the board meanwhile.
    virtual void bonusLightArrived(const Cell&) {}
    /// Once a run: the result dialog opens.
    virtual void runFinished(const RunResult&) {}
};

} // namespace zizovu::rules
