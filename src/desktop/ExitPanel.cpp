/*
 * Sets up the question whether to leave, one level above the billing dialog.
 */
#include "desktop/ExitPanel.h"

namespace zizovu {

bool ExitPanel::create(LayerPara& para)
{
    loadPanel("qvui_exit", "exitPanel");
    para.text = "真的要离开吗？\n小伙伴们会想你的！";
    para.bk_bg = para.indie_add = true;
    para.zorder = depth::touch_blocker + 1;
    dialogInit(para);
    return true;
}

} // namespace zizovu
