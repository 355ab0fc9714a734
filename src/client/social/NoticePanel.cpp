/*
 * Shows the announcement layout inside a scroll view and wires its buttons to the settings and the
 * contest. Both ways out pass through one method, which ends the dialog chain before the closing
 * animation starts and opens the destination through that animation's callback.
 */
#include "client/social/NoticePanel.h"

#include "client/common/ContestArgs.h"
#include "engine/widgets/ScrollView.h"

namespace zizovu {

bool NoticePanel::create(LayerPara& para)
{
    auto& panel = loadPanel("qvui_rule", "rulePanel");
    panel.find("title").find<Label>("caption").setText("游戏公告");
    auto& view = panel.find<ScrollView>("showScrollView");
    const auto& page = view.content().add<Layout>({}, "qvui_announcement");
    view.setInnerSize({view.size().width, page.size().height});

    onClick(page.find("setBtn"), Feedback::throb, [this] { leaveFor([&scene = scene()] { scene.add("SetPanel"); }); });
    for (const auto* button : {"activityBtn", "redBtn"})
        onClick(page.find(button), Feedback::throb, [this] { openContest(); });

    para.io_event = true;
    dialogInit(para);
    return true;
}

void NoticePanel::openContest()
{
    // Without a current round the value falls to 0 and the press does nothing, leaving the dialog
    // open.
    if (game().contest.getActvityRound(contest_mode).value_or(0) > 0)
        leaveFor([&scene = scene()] { scene.jump("ActivityPanel", {.arguments = ActivityArgs{}}); });
}

void NoticePanel::leaveFor(Callback destination)
{
    endChain();
    playCloseAction(std::move(destination), 0.1);
}

} // namespace zizovu
