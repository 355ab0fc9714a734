/*
 * Places one toast bubble with a fixed three-line text at the window's centre.
 */
#include "client/developer/TestPanel.h"

namespace zizovu {

void TestPanel::onCreate()
{
    add(createBubble(engine(), "这是一条测试提示\n第二行稍微长一点点哦\nPomo 123"), {.at = winSize.centre()});
}

} // namespace zizovu
