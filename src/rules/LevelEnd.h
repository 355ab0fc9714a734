#pragma once

#include "rules/BonusPhase.h"
#include "rules/Contest.h"

namespace zizovu::rules {

/// What a continue buys.
enum class Remedy {
    more = 1,        ///< Ten more moves, or seconds.
    instant_win = 2, ///< Not on offer in the contest.
};

/// How far the mode's goal is: points, birds, fences, or the birds of this contest round.
struct Goal {
    int reached = 0;
    int needed = 0;
};

/// From the end of play to the result. Each round end takes the sequence one step further: the continue offer, or the
/// banner, the leftover specials and the bonus phase, or the contest's next round.
class LevelEnd {
public:
    LevelEnd(RunState& run, Removal& removal, Contest& contest, BonusPhase& bonus)
        : run_(run), removal_(removal), contest_(contest), bonus_(bonus)
    {
    }

    Goal goal() const;
    const std::optional<RunResult>& result() const { return result_; }

    /// Ends play, if it runs.
    void onGameOver();
    /// False when the round end is an ordinary one, or the run is over.
    bool onRoundAction();
    /// False unless a continue is on offer.
    bool onGameRemedy(Remedy remedy);

private:
    bool checkGameWin() const;
    /// False when only the result is left.
    bool onGameResult();
    bool offerContinue();
    void showBanner();
    bool fireLeftoverSpecials();
    void resumePlay();
    void showResult();

    RunState& run_;
    Removal& removal_;
    Contest& contest_;
    BonusPhase& bonus_;
    bool force_win_ = false;
    bool remedy_enable_ = false; ///< The offer has been made since play last resumed.
    int remedy_count_ = 0;
    bool show_result_ = false; ///< This win has had its banner.
    std::optional<RunResult> result_;
};

} // namespace zizovu::rules
