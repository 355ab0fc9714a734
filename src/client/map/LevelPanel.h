#pragma once

#include "client/common/DialogPanel.h"
#include "client/common/MainGameArgs.h"

namespace zizovu {

/// The dialog before a level: its goal, two boosters, and the start, which costs one power. Takes `LevelArgs`.
class LevelPanel : public DialogPanel {
public:
    using DialogPanel::DialogPanel;

    bool create(LayerPara& para) override;

private:
    void onPlayClose() override;

    void offerAfterLoss();
    void showGoal(const rules::LevelSets& level);
    void addBooster(Node& slot, BoosterType type);
    void toggle(BoosterType type, Node& tick);
    void start();
    /// What the ticked boosters cost.
    int use_money() const;
    /// What opens this dialog again after a visit to the store.
    std::shared_ptr<const NextDialog> again() const;

    MainGameArgs level_para_;
    Weak<DialogPanel> rankingPanel_;
};

} // namespace zizovu
