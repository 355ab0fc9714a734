/*
 * Shows a level's goal as an icon and a text, with the player's pet beside them, and closes by a
 * timer. The icon and the text are chosen from the same mode in showGoal, so they cannot disagree.
 * The layout's own timelines are set for opening and closing before dialogInit starts the dialog.
 */
#include "client/play/dialogs/TargerPanel.h"

#include "client/common/PetSprites.h"
#include "client/play/FenceIcon.h"
#include "client/play/dialogs/DialogArgs.h"

namespace zizovu {
namespace {

constexpr double slide_seconds = 1;
// Counted from create, so after a slide of 1 second the banner stands still for about 1 more. It
// has to stay longer than slide_seconds.
constexpr double closes_after = 2;
constexpr int goal_texts = 3;
constexpr float enlarged = 1.5;

void addGoalIcon(Node& holder, GameMode mode)
{
    if (mode == game_mode_clean)
        addFenceIcon(holder, enlarged);
    else if (mode == game_mode_score)
        holder.add<Sprite>({.at = holder.size().centre(), .scale = enlarged}, "scoreTarger.png");
    else
        holder.add<Sprite>({.at = holder.size().centre()}, "icon_02.png");
}

} // namespace

bool TargerPanel::create(LayerPara& para)
{
    const auto mode = para.args<TargerArgs>().game_mode;
    loadPanel("qvui_targer", "targerPanel");
    // An activity level has no goal text of its own and borrows that of game_mode_target.
    showGoal(mode == game_mode_activityA ? game_mode_target : mode);
    showPet();

    resetOpenFunc(timeline("enter", slide_seconds));
    resetCloseFunc(timeline("out", slide_seconds));
    para.pause_set = true;
    dialogInit(para);
    after(closes_after, [this] { playCloseAction(); });
    return true;
}

void TargerPanel::showGoal(GameMode mode)
{
    addGoalIcon(dialogPanel->find("iconPanel"), mode);
    // The texts count from 1 and the modes from 0: a mode of value 2 shows mode_03 and hides the
    // other two.
    for (int number = 1; number <= goal_texts; ++number)
        dialogPanel->find(fmt::sprintf("mode_%02d", number)).setVisible(number == mode + 1);
}

void TargerPanel::showPet()
{
    auto& holder = dialogPanel->find("petLayer");
    if (const auto pet = game().record.user_get_pet())
        holder.add(create_sprite(engine(), *pet, false), {.at = holder.size().centre(), .z = 1});
}

} // namespace zizovu
