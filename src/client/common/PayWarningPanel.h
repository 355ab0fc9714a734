#pragma once

#include "client/common/DialogPanel.h"

namespace zizovu {

/// Tells the player what to allow on the phone when the billing service is blocked.
class PayWarningPanel : public DialogPanel {
public:
    using DialogPanel::DialogPanel;
    bool create(LayerPara& para) override;
};

} // namespace zizovu
