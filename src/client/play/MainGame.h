#pragma once

#include "client/common/MainGameArgs.h"
#include "client/common/Screen.h"
#include "client/play/LevelView.h"

namespace zizovu {

class Guide;

/// The screen of one level. It sets a run up from the player's record, and opens the dialogs that the run leads to.
class MainGame : public Screen, private LevelFlow {
public:
    using Screen::Screen;

    /// Takes `MainGameArgs` or `LevelArgs`. Refuses a level that cannot be loaded.
    void prevload(const LayerPara& para) override;
    bool create(LayerPara& para) override;

    bool onKeyReleased(Key key) override;
    void pauseSet() override;
    void pauseUnset() override;

    int level_id() const { return args_.level_id; }
    /// With the same taps, these rules alone play the same game.
    const rules::RunSetup& setup() const { return setup_; }
    const rules::LevelRun& levelRun() const { return view_->run(); }
    /// The tutorial step being shown, from 1; -1 between two steps and 0 without a tutorial.
    int guide_step() const;

private:
    void onUpdate(double dt, int count) override;
    void onDestroy() override;

    rules::RunSetup makeSetup(const Pet& pet);
    Node& addBackdrop();
    void reportStart();
    std::string analyticsName() const;
    void openPausePanel();

    void openGoalBanner() override;
    void doGuideAction() override;
    void openPropBuy(PropType prop) override;
    void spendProp(PropType prop) override;
    void offerContinue(int remedy_count) override;
    void endInSight() override;
    void openResult(const rules::RunResult& result) override;

    MainGameArgs args_;
    rules::RunSetup setup_;
    Layout* main_ui_ = nullptr;
    std::optional<LevelView> view_;
    Guide* guide_ = nullptr;
    bool end_in_sight_ = false;
    /// The pause screen can open over another dialog that holds the run.
    int pausing_dialogs_ = 0;
};

} // namespace zizovu
