/*
 * Lists the tasks that earn a ticket, ticks those already done and leads to the places where the
 * others can be done. A row's button closes the dialog and hands its destination to
 * `playCloseAction`.
 */
#include "client/contest/ActivityRemindPanel.h"

#include "client/common/Navigation.h"
#include "engine/widgets/CheckBox.h"

namespace zizovu {
namespace {

constexpr int remind_z = 120;

} // namespace

bool ActivityRemindPanel::create(LayerPara& para)
{
    auto& panel = loadPanel("qvui_activityRemind", "confirmPanel");
    const auto button = [&panel](int row) -> Node& { return panel.find(fmt::format("gobtn_{:02}", row)); };
    const auto lead = [&](int row, const Callback& next, std::optional<double> pause = {}) {
        onClick(button(row), Feedback::press, [this, next, pause] { playCloseAction(next, pause); });
    };
    // The destinations capture the game or the scene, not the dialog, because they are run as it
    // closes.
    const auto toLevel = [&game = game()] { gobackToMenu(game, game.record.user_get_level()); };
    const auto toSettings = [&scene = scene()] { scene.add("SetPanel", {.bk_bg = true}); };
    const auto toShop = [&scene = scene()] { scene.add("ShopPanel", {.bk_bg = true}); };
    lead(1, toLevel);
    lead(2, toLevel, 0.5);
    lead(3, toSettings, 0.1);
    lead(4, toShop, 0.1);

    // A task's flag is also its row number: it builds the names of both the check box and the
    // button. A finished task is ticked and its button disabled.
    for (const int task : {g_user_check_sj20, g_user_check_sj60, g_user_check_sjh}) {
        const bool done = game().record.get_user_check(static_cast<TaskFlag>(task));
        panel.find<CheckBox>(fmt::format("checkBox_{:02}", task)).setSelected(done);
        button(task).setTouchesEnabled(!done);
        buttonGrayed(button(task), !done);
    }

    para.zorder = remind_z;
    dialogInit(para);
    return true;
}

} // namespace zizovu
