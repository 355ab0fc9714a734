#include "client/store/LoginAwardPanel.h"

#include "client/common/AwardIcon.h"
#include "client/common/Motions.h"

namespace zizovu {

namespace {

/// Its prize stands in the layout.
constexpr int last_login_day = 7;

void highlightToday(Node& slot)
{
    slot.find("frame").setVisible(false);
    for (const auto* name : {"tittleLignt", "frameBG", "BGlight", "pet"})
        slot.find(name).setVisible(true);
    setNodeShake(slot.find("pet"), true);
    slot.find("BGlight").run(forever(sequence(scaleTo(1, 1), scaleTo(1, 1.2))));
    slot.setZ(1);
}

} // namespace

bool LoginAwardPanel::create(LayerPara& para)
{
    login_award_sets_ = loadTable(game().log, game().paths, "LoginAward_Sets");
    auto& panel = loadPanel("qvui_loginaward", "loginAwardPanel");
    resetOpenFunc(timeline("dongzuo1", 1));
    resetCloseFunc(timeline("dongzuo2", 0.7));
    dialogInit(para);

    const int today = game().account.user_login_count();
    onClick(panel.find("getBtn"), Feedback::throb, [this, today] { claim(today); });
    for (int day = 1; day <= last_login_day; ++day) {
        auto& slot = panel.find(fmt::sprintf("day_%02d", day));
        if (day < last_login_day)
            showDay(slot, day, day < today);
        if (day == today)
            highlightToday(slot);
    }
    return true;
}

std::string LoginAwardPanel::awardOf(int day) const
{
    return day >= 1 && day <= std::ssize(login_award_sets_) ? json::text(login_award_sets_[day - 1]).value_or("") : "";
}

void LoginAwardPanel::showDay(Node& slot, int day, bool taken)
{
    for (const auto* name : {"imgGeted", "frame_gray"})
        slot.find(name).setVisible(taken);
    for (const auto* name : {"dayLabel", "frame"})
        slot.find(name).setVisible(!taken);
    for (int number = 1; auto* picture = slot.tryFind(fmt::sprintf("image_%02d", number)); ++number)
        picture->setVisible(!taken);

    if (const auto items = awardItems(awardOf(day)); !taken && !items.empty())
        slot.add(get_award_icon(game(), items.front()),
                 {.at = {0.4 * slot.size().width, 0.5 * slot.size().height}, .z = 3, .name = "award", .scale = 0.7});
}

void LoginAwardPanel::claim(int day)
{
    dialogPanel->find("getBtn").setTouchesEnabled(false);
    game().account.get_login_award(awardOf(day), guard([this](double seconds) {
                                       if (seconds > 0)
                                           after(seconds, [this] { playCloseAction(); });
                                       else
                                           playCloseAction();
                                   }));
}

} // namespace zizovu
