#include "client/play/dialogs/RemedyPanel.h"

#include "client/common/ConfirmPanel.h"

namespace zizovu {
namespace {

constexpr int revive_pay_id = 16;
constexpr int price_yuan = 6;
/// A remedy lives in its level run, and dies with it. When the game ends before the run could take it, the next start
/// pays the price back in diamonds, as many as the smallest diamond pack gives for the money (60 for 4 yuan).
constexpr auto revive_paid_back = "1_2_90";

std::string analyticsItem(rules::Remedy remedy, GameMode mode)
{
    if (remedy == rules::Remedy::instant_win)
        return "effect_06";
    return mode == game_mode_score ? "effect_05" : "effect_04";
}

/// As the dialog shows it.
std::string goodsPicture(rules::Remedy remedy, GameMode mode)
{
    if (remedy == rules::Remedy::instant_win)
        return "icon_cup.png";
    return mode == game_mode_score ? "remedy_time.png" : "remedy_moves.png";
}

} // namespace

bool RemedyPanel::create(LayerPara& para)
{
    args_ = para.args<RemedyArgs>();
    auto& panel = loadPanel("qvui_billing", "dialogPanel");
    panel.find("timeImage").setVisible(args_.game_mode == game_mode_score);
    panel.find("stepImage").setVisible(args_.game_mode != game_mode_score);
    panel.find<Label>("momeyLabel").setText(fmt::format("{}元", price_yuan));
    onClick(panel.find("buyBtn"), Feedback::sound, [this] { buy(rules::Remedy::more); });

    auto& force = panel.find("forcePanel");
    force.setVisible(args_.game_mode != game_mode_activityA);
    force.find<Label>("NumLabel").setText(price_yuan);
    onClick(force.find("clickPanel"), Feedback::sound, [this] {
        confirm(game(), fmt::format("是否花费{}元购买复活直接通关", price_yuan),
                guard([this] { buy(rules::Remedy::instant_win); }));
    });

    para.pause_set = true;
    dialogInit(para);
    return true;
}

void RemedyPanel::buy(rules::Remedy remedy)
{
    // The run takes the remedy at once, and acts on it when this dialog has gone and lets it go on.
    const auto grant = [&analytics = game().analytics, args = args_, remedy] {
        const auto item = analyticsItem(remedy, args.game_mode);
        analytics.buyItem(item);
        analytics.useItem(item);
        if (args.onGameRemedy)
            args.onGameRemedy(remedy);
    };
    // Closing loses the level, so it must wait for the billing service's answer.
    const bool was_closable = dialogPanel->find("closeBtn").touchesEnabled();
    setClosable(false);
    const bool asked =
        game().purchases.openPayPanel(revive_pay_id, {.goods = {.award = revive_paid_back, .stand_in = true},
                                                      .grant = grant,
                                                      .on_success = guard([this] { playCloseAction(); }),
                                                      .on_failure = guard([this] { setClosable(true); }),
                                                      .look = {goodsPicture(remedy, args_.game_mode), price_yuan}});
    if (!asked)
        setClosable(was_closable);
}

void RemedyPanel::setClosable(bool closable)
{
    dialogPanel->find("closeBtn").setTouchesEnabled(closable);
}

} // namespace zizovu
