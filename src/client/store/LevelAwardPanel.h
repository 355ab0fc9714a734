#pragma once

#include "client/common/DialogPanel.h"
#include "client/player/Lottery.h"

namespace zizovu {

/// Four chests. The player picks one and takes its prize, or pays for the other three as well.
class LevelAwardPanel : public DialogPanel {
public:
    using DialogPanel::DialogPanel;
    bool create(LayerPara& para) override;

private:
    /// Counted from 0, and round again after the last.
    Node& chest(int index) const;
    void pick(int picked);
    /// Answers the seconds until its prize begins to show.
    double openChest(Node& box, int position);

    void showChoice();
    void askToTakeAll();
    void takeAll();
    void askToTakePicked();

    std::optional<Lottery> lottery_;
};

} // namespace zizovu
