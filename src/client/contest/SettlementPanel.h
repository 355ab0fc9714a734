#pragma once

#include "client/common/DialogPanel.h"

namespace zizovu {

/// The end of a contest game. Opening it records the game and reports it to the server.
class SettlementPanel final : public DialogPanel {
public:
    using DialogPanel::DialogPanel;

    bool create(LayerPara& para) override;

private:
    void showResult(const ContestGame& played, const ActivityRecode& recode);
    void celebrate();
};

} // namespace zizovu
