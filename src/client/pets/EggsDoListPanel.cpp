/*
 * Shows one egg with its three actions and plays out the replies to them. An action checks its
 * conditions and, when it costs diamonds, asks through `askToSpend` before it sends anything. The
 * reply reaches `onReply`, which starts a motion or goes straight to `showReply`; the end of the
 * motion leads there too. `busy_` bars further actions in the meantime, and `hatched_type_`
 * carries a hatched pet until it is revealed.
 */
#include "client/pets/EggsDoListPanel.h"

#include "client/common/DialogChain.h"
#include "client/common/PetReveal.h"
#include "client/pets/EggsLvUpConfirmPanel.h"
#include "engine/widgets/Button.h"

namespace zizovu {
namespace {

constexpr auto upgrade_button = "Button_2_0";
constexpr auto speed_up_button = "Button_2";
constexpr auto hatch_button = "Button_2_1_2";
constexpr double pet_name_delay = 2;
constexpr Vec2 pet_name_place{winSize.width / 2, 372};

// Needs the game alone, not the dialog, so it can also run once the dialog has gone.
void revealFromEgg(Game& game, int pet_type, std::string_view egg_picture)
{
    play_pet_open_egg_anim(game, pet_type, egg_picture);
    if (const auto* pet = game.pets.get_pet_data(pet_type))
        game.scene.waitAction([&game, pet] { game_tips(game, pet->name, {.at = pet_name_place}); }, pet_name_delay);
}

void setLive(Button& button, bool live)
{
    button.setEnabled(live);
    button.setBright(live);
}

} // namespace

bool EggsDoListPanel::create(LayerPara& para)
{
    args_ = para.args<EggActionArgs>();
    call_back_ = para.call_back;
    auto& panel = loadPanel("dadanui_2", "Panel_1");
    if (const auto* slot = args_.panel.get())
        para.position = scene().root().toLocal(slot->toWorld({slot->size().width / 2, 0}));

    egg_ = &panel.add<EggSprite>({.at = {panel.size().width / 2, 0}, .name = "egg"});
    egg_->onComplete([this](const std::string&) { showReply(); });
    drawEgg();

    for (const auto& [name, action] :
         {std::pair{upgrade_button, &EggsDoListPanel::upgrade}, std::pair{speed_up_button, &EggsDoListPanel::speedUp},
          std::pair{hatch_button, &EggsDoListPanel::hatch}})
        onClick(panel.find(name), Feedback::throb, [this, action = action] {
            if (!busy_)
                (this->*action)();
        });

    resetOpenFunc(timeline("chuxian", 1));
    para.bk_bg = para.anim_enable = true;
    dialogInit(para);
    return true;
}

void EggsDoListPanel::onDestroy()
{
    // If the dialog goes in the middle of the hatching motion, the pet has yet to be revealed, so
    // that happens here.
    revealHatchedPet();
    if (call_back_)
        call_back_();
}

void EggsDoListPanel::drawEgg()
{
    const bool ripe = game().eggs.isRipe(args_.slot);
    shown_ = game().eggs.eggIn(args_.slot);
    egg_->show(shown_.display, ripe);
    setLive(dialogPanel->find<Button>(upgrade_button), ripe);
    setLive(dialogPanel->find<Button>(speed_up_button), !ripe);
    setLive(dialogPanel->find<Button>(hatch_button), ripe);
}

void EggsDoListPanel::upgrade()
{
    if (game().eggs.isTopType(args_.slot)) {
        toast("蛋蛋已是最高级，不能再升级了");
        return;
    }
    const auto on_reply = guard([this](const auto& outcome) { onReply(outcome, EggSprite::Motion::upgrading); });
    // The price is captured at the tap, so the sum that is confirmed is the sum that is sent.
    const int price = shown_.lv_need_diamond;
    askToSpend(game(), price, guard([=, this] { awaitPurchase(game().eggs.lv_up_egg(args_.slot, price, on_reply)); }));
}

void EggsDoListPanel::speedUp()
{
    // The egg may have ripened since the buttons were last drawn.
    if (game().eggs.isRipe(args_.slot))
        return;
    const auto on_reply = guard([this](const auto& outcome) { onReply(outcome, {}); });
    const int price = shown_.acc_need_diamond;
    askToSpend(game(), price, guard([=, this] { awaitPurchase(game().eggs.acc_egg(args_.slot, price, on_reply)); }));
}

void EggsDoListPanel::hatch()
{
    auto& eggs = game().eggs;
    if (!eggs.isRipe(args_.slot)) {
        toast("蛋蛋没有成熟，不能孵化");
        return;
    }
    if (!eggs.mayHatchToday()) {
        toast("今天孵化已达上限");
        return;
    }
    busy_ = true;
    // The reply may come after the dialog has gone. Then the pet is revealed straight away with
    // the picture copied here, provided that the screen below still stands and a pet came out;
    // otherwise nothing is shown.
    eggs.open_egg(args_.slot, [&game = game(), dialog = Weak(*this), screen = Weak(parentLayer()),
                               picture = shown_.display](const Eggs::Outcome& outcome) {
        if (dialog)
            dialog->onReply(outcome, EggSprite::Motion::hatching);
        else if (screen && outcome.pet_type)
            revealFromEgg(game, *outcome.pet_type, picture);
    });
}

void EggsDoListPanel::awaitPurchase(bool sent)
{
    busy_ = sent;
    if (!sent)
        autoOpenDialog(game());
}

void EggsDoListPanel::onReply(const Eggs::Outcome& outcome, std::optional<EggSprite::Motion> motion)
{
    // Stored before the motion starts, so that `onDestroy` finds it if the dialog closes early.
    hatched_type_ = outcome.pet_type;
    // A success with a motion leaves `busy_` set; `showReply` clears it when the motion ends.
    if (!outcome.success)
        busy_ = false;
    else if (motion)
        egg_->perform(*motion);
    else
        showReply();
}

void EggsDoListPanel::showReply()
{
    busy_ = false;
    // The reveal needs the hatched egg's picture from `shown_`, which `drawEgg` then overwrites
    // with the slot's present egg.
    revealHatchedPet();
    drawEgg();
    if (args_.opened_eggs)
        args_.opened_eggs();
}

void EggsDoListPanel::revealHatchedPet()
{
    // `exchange` empties the field, so a pet shown by `showReply` is not shown again by
    // `onDestroy`.
    if (const auto type = std::exchange(hatched_type_, {}))
        revealFromEgg(game(), *type, shown_.display);
}

} // namespace zizovu
