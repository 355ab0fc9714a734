#include "client/play/dialogs/TargerPanel.h"

#include "client/common/PetSprites.h"
#include "client/play/dialogs/DialogArgs.h"

namespace zizovu {
namespace {

constexpr double slide_seconds = 1;
constexpr double closes_after = 2;

struct GoalIcon {
    std::string_view picture;
    float scale;
};

/// By game mode.
constexpr std::array<GoalIcon, 3> goal_icons{{{"scoreTarger.png", 1.5}, {"icon_02.png", 1}, {"fence.png", 1.5}}};

} // namespace

bool TargerPanel::create(LayerPara& para)
{
    const auto mode = para.args<TargerArgs>().game_mode;
    loadPanel("qvui_targer", "targerPanel");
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
    auto& holder = dialogPanel->find("iconPanel");
    const auto& icon = goal_icons.at(mode);
    holder.add<Sprite>({.at = holder.size().centre(), .scale = icon.scale}, icon.picture);
    for (int number = 1; number <= std::ssize(goal_icons); ++number)
        dialogPanel->find(fmt::sprintf("mode_%02d", number)).setVisible(number == mode + 1);
}

void TargerPanel::showPet()
{
    auto& holder = dialogPanel->find("petLayer");
    if (const auto pet = game().record.user_get_pet())
        holder.add(create_sprite(engine(), *pet, false), {.at = holder.size().centre(), .z = 1});
}

} // namespace zizovu
