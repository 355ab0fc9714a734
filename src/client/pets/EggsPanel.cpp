#include "client/pets/EggsPanel.h"

#include "client/common/Navigation.h"
#include "client/pets/EggsDoListPanel.h"
#include "client/pets/EggsLvUpPanel.h"

namespace zizovu {

bool EggsPanel::create(LayerPara& para)
{
    auto& panel = loadPanel("dadanui_1", "Image_1");
    para.io_event = true;
    // The map dims itself, and leaves in view the diamonds that are spent here.
    para.bk_bg = !dynamic_cast<MenuScreen*>(scene().getCurrentLayer());
    dialogInit(para);

    auto& eggs = game().eggs;
    for (int number = 1; number <= egg_slot_count; ++number)
        slots_.emplace_back(eggs, panel, number);
    for (auto& slot : slots_)
        onClick(slot.panel(), Feedback::sound, [this, &slot] { openActions(slot); });
    onClick(panel.find("Button_24"), Feedback::throb,
            [this] { scene().add("EggsLvUpPanel", {.arguments = EggsLvUpArgs{guard([this] { drawCounters(); })}}); });
    onClick(panel.find("Button_26"), Feedback::throb, [this] { scene().add("EggsHelpPanel"); });

    begin();
    // Opened by its name alone, as `--screen` does, it has yet to learn of its eggs.
    if (!eggs.user_eggs)
        eggs.get_user_eggs_data(guard([this](const Eggs::Outcome&) { begin(); }));
    run(forever(sequence(delay(1), call([this] { passSecond(); }))));
    return true;
}

void EggsPanel::begin()
{
    drawCounters();
    for (auto& slot : slots_)
        slot.begin();
}

/// This also shows a reply that came after the dialog that asked for it had closed.
void EggsPanel::passSecond()
{
    drawCounters();
    for (auto& slot : slots_)
        slot.draw();
    if (auto& srv_time = game().eggs.srv_time)
        ++*srv_time;
}

void EggsPanel::drawCounters()
{
    const auto& eggs = game().eggs;
    dialogPanel->find<Label>("Label_28").setText(eggs.isTopLevel() ? "MAX" : std::to_string(eggs.state().lv));
    dialogPanel->find<Label>("Label_28_1")
        .setText(fmt::format("{}/{}", eggs.state().today_open, eggs.level().can_open_times));
}

void EggsPanel::openActions(EggSlotView& slot)
{
    if (!slot.isOpen()) {
        toast("通过对应关卡就可以开启哦");
        return;
    }
    slot.setEggShown(false);
    const EggActionArgs args{slot.number(), slot.panel(), guard([this] { drawCounters(); })};
    const auto take_back = [&slot] {
        slot.setEggShown(true);
        slot.draw();
    };
    scene().add("EggsDoListPanel", {.arguments = args, .call_back = guard(take_back)});
}

} // namespace zizovu
