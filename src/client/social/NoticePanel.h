#pragma once

#include "client/common/DialogPanel.h"

namespace zizovu {

/// The announcement page, with ways to the settings and the contest.
class NoticePanel : public DialogPanel {
public:
    using DialogPanel::DialogPanel;
    bool create(LayerPara& para) override;

private:
    void openContest();
    /// Closes, and goes there in place of the next dialog of its chain.
    void leaveFor(Callback destination);
};

} // namespace zizovu
