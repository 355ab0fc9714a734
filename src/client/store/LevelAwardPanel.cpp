#include "client/store/LevelAwardPanel.h"

#include "client/common/AwardIcon.h"
#include "client/common/ConfirmPanel.h"
#include "client/common/DialogChain.h"
#include "client/common/Motions.h"

namespace zizovu {

namespace {

constexpr double chest_interval = 0.3;
/// The picked chest has the stage to itself for this long.
constexpr double picked_chest_pause = 1.5;
constexpr double choice_delay = 0.5;

} // namespace

bool LevelAwardPanel::create(LayerPara& para)
{
    loadPanel("qvui_lottery", "lotteryPanel");
    playTimeline("enter");
    for (int index = 0; index < Lottery::chest_count; ++index)
        onClick(chest(index), Feedback::sound, [this, index] { pick(index); });

    const auto stand_still = [](Node&) { return 0.1; };
    resetOpenFunc(stand_still);
    resetCloseFunc(stand_still);
    para.bk_bg = true;
    para.zorder = 35;
    dialogInit(para);
    return true;
}

Node& LevelAwardPanel::chest(int index) const
{
    return dialogPanel->find(fmt::sprintf("boxPanel_%02d", index % Lottery::chest_count + 1));
}

void LevelAwardPanel::pick(int picked)
{
    lottery_.emplace(game());
    double last_prize = 0;
    for (int position = 0; position < Lottery::chest_count; ++position)
        last_prize = openChest(chest(picked + position), position);
    chest(picked).find("pickedTag").setVisible(true);
    after(last_prize + choice_delay, [this] { showChoice(); });
}

double LevelAwardPanel::openChest(Node& box, int position)
{
    const bool picked = position == 0;
    const double opens = chest_interval * (position + 1) + (picked ? 0 : picked_chest_pause);
    const double shows = opens + (picked ? 0.4 : 0.05);
    box.setTouchesEnabled(false);
    box.after(opens, [&box, picked] { box.find<Armature>("chest").play(picked ? "baoxiang2" : "baoxiang3"); });

    auto& prize = box.add({.at = {0.4 * box.size().width, 0.8 * box.size().height}, .z = 1, .name = "prize"});
    prize.add<Sprite>({}, "zengsong_02.png").run(forever(rotateBy(1, 20)));
    prize.add<Sprite>({.scale = 1.3}, "zengsong_01.png");
    prize.add(get_award_icon(game(), lottery_->prizes()[position]), {.at = {-5, 4}});
    setScaleShow(prize, shows);
    return shows;
}

void LevelAwardPanel::showChoice()
{
    const auto offer = [this](std::string_view name, Callback ask) {
        auto& button = dialogPanel->find(name);
        button.setVisible(true);
        onClick(button, Feedback::press, std::move(ask));
    };
    dialogPanel->find("hint").setVisible(false);
    offer("getBtn", [this] { askToTakeAll(); });
    offer("closeBtn", [this] { askToTakePicked(); });
}

void LevelAwardPanel::askToTakeAll()
{
    confirm(game(), fmt::format("是否花费{}个宝石领取所有奖励?", lottery_->priceOfAll()), guard([this] { takeAll(); }));
}

void LevelAwardPanel::takeAll()
{
    if (lottery_->takeAll()) {
        toast("领取成功");
        playCloseAction();
    } else {
        toast("钱不够啊,骚年.");
        autoOpenDialog(game());
    }
}

void LevelAwardPanel::askToTakePicked()
{
    const auto name = game().awards.get_award_name(lottery_->prizes().front());
    confirm(game(), fmt::format("是否只领取{},\n放弃领取其他物品?", name), guard([this] {
                lottery_->takePicked();
                playCloseAction();
            }));
}

} // namespace zizovu
