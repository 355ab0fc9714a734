#pragma once

#include "client/common/DialogPanel.h"

namespace zizovu {

/// Asks whether to leave the game; `action_func` runs on a yes.
class ExitPanel : public DialogPanel {
public:
    using DialogPanel::DialogPanel;
    bool create(LayerPara& para) override;
};

} // namespace zizovu
