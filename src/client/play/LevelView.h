#pragma once

#include "client/play/effects/Banners.h"
#include "client/play/effects/BoardEffects.h"
#include "client/play/effects/SkillEffects.h"
#include "client/play/hud/Hud.h"
#include "rules/LevelRun.h"

namespace zizovu {

/// The moments of a run that lead beyond its picture: to dialogs, the tutorial and the player's record.
class LevelFlow {
public:
    virtual void openGoalBanner() = 0;
    virtual void doGuideAction() = 0;
    virtual void openPropBuy(PropType prop) = 0;
    virtual void spendProp(PropType prop) = 0;
    virtual void offerContinue(int remedy_count) = 0;
    /// The run is won, or may end once the offer to go on is declined: the dialogs of its end are not far off.
    virtual void endInSight() = 0;
    virtual void openResult(const rules::RunResult& result) = 0;

protected:
    ~LevelFlow() = default;
};

/// The nodes that a level is shown in. They must outlive its view.
struct LevelStage {
    Node& bgSpr;
    Layout& main_ui;
    /// Over the layout and under the dialogs, for whatever flies, floats or dims.
    Node& overlay;
};

/// A run and its picture: it hands the player's touches in, and each of the run's events to the part that shows it.
class LevelView final : private rules::RunListener {
public:
    LevelView(Game& game, LevelStage stage, LevelFlow& flow, const rules::LevelSets& level,
              const rules::RunSetup& setup, const Pet& pet);

    /// Steps the run and follows it.
    void onUpdate();

    rules::LevelRun& run() { return run_; }
    const rules::LevelRun& run() const { return run_; }

private:
    using Cell = rules::Cell;

    void setTouchInput();
    /// Does nothing for a piece whose view has left the board.
    void withView(const Cell& cell, const std::function<void(CellView&)>& action);

    void introStarted() override;
    void goalBannerDue() override { flow_.openGoalBanner(); }
    void playStarted() override;

    void cellCreated(const Cell& cell) override { board_.addCell(cell); }
    void cellReleased(const Cell& cell) override { board_.releaseCell(cell); }
    void cellShaken(const Cell& cell) override { withView(cell, &CellView::doShake); }
    void cellCracked(const Cell& cell) override;
    void cellCountChanged(const Cell& cell) override;
    void cellRecoloured(const Cell& cell) override;
    void cellRemoved(const Cell& cell) override;
    void fenceCut(const rules::Frame& frame) override { effects_.cutFence(frame); }

    void groupPopped(const Cell& tapped, int praise) override;
    void specialSummoned(const Cell& cell, double flight_seconds) override { skills_.summon(cell, flight_seconds); }
    void scoreAdded(double points, Vec2 at) override { effects_.floatScore(points, board_.absolute(at)); }
    void petScoreAdded(double points) override { effects_.floatPetScore(points); }

    void previewStarted(const Cell& cell, rules::EffectType skill, bool dimmed) override;
    void previewEnded(bool dimmed) override;
    void skillFired(rules::EffectType skill, const Cell* centre) override;
    void bombExploded(const Cell& cell) override { effects_.explode(cell); }

    void hintShown(std::span<Cell* const> cells) override;
    void boardStuck() override { banners_.stuck(); }
    void cellShrinks(const Cell& cell, double delay) override;
    void cellGrows(const Cell& cell) override;

    void propSelected(PropType prop) override { hud_.props.showSelection(prop); }
    void propDeselected(PropType) override { hud_.props.showSelection({}); }
    void propOutOfStock(PropType prop) override { flow_.openPropBuy(prop); }
    void propRefused(PropType prop) override;
    void propStarted(PropType prop, const Cell* target) override;
    void propSpent(PropType prop) override { flow_.spendProp(prop); }

    void continueOffered(GameMode, int remedy_count) override
    {
        flow_.endInSight();
        flow_.offerContinue(remedy_count);
    }
    void playResumed() override;
    void levelWon() override
    {
        flow_.endInSight();
        banners_.won();
    }
    void roundWon(int next_round) override { banners_.nextRound(next_round); }
    void bonusStarted() override { banners_.bonusTime(); }
    void bonusLightSent(const Cell& cell) override { effects_.sendBonusLight(hud_.budget.centre(), cell); }
    void bonusLightArrived(const Cell& cell) override { effects_.landBonusLight(cell); }
    void runFinished(const rules::RunResult& result) override { flow_.openResult(result); }

    Game& game_;
    LevelStage stage_;
    LevelFlow& flow_;
    Pet pet_;
    rules::LevelRun run_;
    BoardView& board_;
    BoardEffects effects_;
    SkillEffects skills_;
    Banners banners_;
    Hud hud_;
};

} // namespace zizovu
