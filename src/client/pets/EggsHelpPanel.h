#pragma once

#include "client/common/DialogPanel.h"

namespace zizovu {

/// The page that explains the hatchery.
class EggsHelpPanel : public DialogPanel {
public:
    using DialogPanel::DialogPanel;

    bool create(LayerPara& para) override
    {
        loadPanel("qvui_dandanhelp", "friendPanel");
        para.bk_bg = true;
        dialogInit(para);
        return true;
    }
};

} // namespace zizovu
