/*
 * Shows the rules layout named in the arguments, giving the scroll view the page's height so that
 * its end can be reached.
 */
#include "client/contest/ActivityExplainPanel.h"

#include "engine/widgets/ScrollView.h"

namespace zizovu {

bool ActivityExplainPanel::create(LayerPara& para)
{
    auto& view = loadPanel("qvui_rule", "rulePanel").find<ScrollView>("showScrollView");
    const auto& page = view.content().add<Layout>({}, para.args<ExplainArgs>().show_json);
    view.setInnerSize({view.size().width, page.size().height});
    dialogInit(para);
    return true;
}

} // namespace zizovu
