#pragma once

#include "rules/Props.h"
#include "rules/TurnMachine.h"

namespace zizovu::rules {

/// One level from its intro to its result, with exact timing and no picture. The same definition, set-up and input
/// on the same frames give the same game.
class LevelRun {
public:
    /// Builds the board; the listener, which must outlive the run, hears nothing of that.
    LevelRun(LevelSets level, const RunSetup& setup, RunListener& listener);

    /// One frame, after that frame's input. The first one starts the intro, which starts play when it ends.
    void onUpdate();
    /// Starts play without waiting for the intro. Only the first call counts.
    void onGameStart();

    /// For a dialog over the level: the clock and the turn stand still, though running delays still end. Under the
    /// pause screen the run is not stepped at all.
    void pauseSet() { pause_enable_ = true; }
    void pauseUnset() { pause_enable_ = false; }
    /// While a tutorial runs the level cannot be won, its clock stands still and props are free.
    void setGuideEnable(bool enable) { state_.guide_enable = enable; }

    /// A touch on the piece there: the target of the selected prop, or else a tap. False when it was not taken.
    bool onCellTouch(Position at);
    /// A click on a prop's button, with the number of them that the player owns. False when it was not taken.
    bool setSelectProp(PropType prop, int stock);
    /// A continue was paid for. False unless one is on offer.
    bool onGameRemedy(Remedy remedy) { return end_.onGameRemedy(remedy); }

    /// Play runs and the last turn is wholly over.
    bool touch_enable() const { return state_.game_running && state_.isIdle() && !state_.turn.anyRequest(); }
    /// Whether the board and the prop bar react now.
    bool takesInput() const { return touch_enable() && !pause_enable_; }
    bool game_running() const { return state_.game_running; }
    bool pause_enable() const { return pause_enable_; }
    bool guide_enable() const { return state_.guide_enable; }
    std::optional<PropType> select_prop() const { return props_.select_prop(); }
    int frame() const { return state_.turn.timers.frame(); }

    const LevelSets& level_sets() const { return state_.level; }
    GameMode game_mode() const { return state_.level.game_mode; }
    const Chessboard& board() const { return state_.board; }
    const SharedData& shared_data() const { return state_.shared_data; }
    const Budget& budget() const { return state_.budget; }
    const Contest& contest() const { return contest_; }
    Goal goal() const { return end_.goal(); }
    double getScore() const { return state_.scoreboard.getScore(); }
    double getPower() const { return state_.scoreboard.getPower(); }
    Stars stars() const { return check_star(state_.level.star_score, getScore()); }

    /// None until the run has finished.
    const std::optional<RunResult>& result() const { return end_.result(); }
    /// For the set-up of the next run.
    Carryover carryover() const { return {state_.motion.speed(), state_.colors.color_list()}; }

private:
    void animToStar();
    void onUpdateTime();
    void onUpdateStep();

    RunState state_;
    Removal removal_{state_};
    Reshuffle reshuffle_{state_};
    Props props_{state_, removal_, reshuffle_};
    Contest contest_;
    BonusPhase bonus_{state_, removal_};
    LevelEnd end_{state_, removal_, contest_, bonus_};
    TurnMachine machine_;
    bool started_ = false;
    bool pause_enable_ = false;
};

} // namespace zizovu::rules
