#pragma once

#include "client/common/DialogPanel.h"

namespace zizovu {

struct ConfirmArgs {
    std::string msg = "是否确定?";
};

/// Yes or no: `action_func` runs after a yes, `close_func` after a no.
class ConfirmPanel : public DialogPanel {
public:
    using DialogPanel::DialogPanel;
    bool create(LayerPara& para) override;
};

/// Opens one over the current screen.
void confirm(Game& game, std::string msg, Callback yes, Callback no = {});

} // namespace zizovu
