/*
 * Builds a dialog that "addBtn" closes; its options are set before `dialogInit` receives them.
 */
#include "client/common/PayWarningPanel.h"

namespace zizovu {

bool PayWarningPanel::create(LayerPara& para)
{
    closeOnClick(loadPanel("qvui_tips", "addPanel").find("addBtn"));
    para.bk_bg = para.indie_add = true;
    para.zorder = 120;
    dialogInit(para);
    return true;
}

} // namespace zizovu
