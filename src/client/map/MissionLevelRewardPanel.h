#pragma once

#include "client/common/DialogPanel.h"

namespace zizovu {

/// Shows the missions' chest opening on today's prize, and marks it as opened. A touch closes it.
class MissionLevelRewardPanel : public DialogPanel {
public:
    using DialogPanel::DialogPanel;

    bool create(LayerPara& para) override;

private:
    void onCellTouchEnded(const Touch& /*touch*/) override { destroy(); }
};

} // namespace zizovu
