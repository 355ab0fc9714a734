/*
 * Records the win first and then plays it back: the stars, the high score tag and the rewards all
 * come from the LevelWin that recordWin returns. The stars, the reward flights and the release of
 * the buttons are timed with starTime, so a change to the rhythm of the stars moves the others
 * along. The ways out end in gobackToMenu, and the next button passes through goOn to settle the
 * missions and name the next level.
 */
#include "client/play/dialogs/WinPanel.h"

#include "client/common/Motions.h"
#include "client/play/dialogs/DialogArgs.h"

namespace zizovu {
namespace {

constexpr double reward_after_stars = 0.1;
constexpr double buttons_after_stars = 1.5;
constexpr double idle_after = 2.5;
constexpr double star_growth = 0.5;
constexpr float star_period = 0.8F;
constexpr double flight_seconds = 0.4;
constexpr float flight_arc = 40;
constexpr float icon_scale = 0.75;

// The values are part of the layout's names: 1 stands for awardIcon1 and awardNum1.
enum Counter { diamond_counter = 1, power_counter };

/// When that star appears, counted from 1; 0 for none.
constexpr double starTime(int number)
{
    // Stars 1, 2 and 3 appear after 1, 1.5 and 2 seconds.
    return number == 0 ? 0 : 1 + (number - 1) * 0.5;
}

void goOn(Game& game, const LevelWin& win)
{
    if (win.ends_missions)
        game.missions.new_mission = false;
    if (win.was_last_level)
        game_tips(game, "你通关了,亲.");
    gobackToMenu(game, win.next_level);
}

} // namespace

bool WinPanel::create(LayerPara& para)
{
    const auto args = levelDialogArgs<WinArgs>(para);
    win_ = recordWin(game(), args.level_id, args.score, args.star);
    game().audio.playMusic("win");

    auto& panel = loadPanel("qvui_win", "winPanel");
    panel.find<Label>("scoreLabel").setText(fmt::format("{}", args.score));
    panel.find("newTag").setVisible(win_.is_high_score);
    for (int number = 1; number <= win_.stars; ++number)
        after(starTime(number), [this, number] { showStar(number); });
    // With three stars the rewards set off at 2.1 seconds, when the last star has just appeared,
    // and the buttons wake at 3.5.
    if (win_.reward.got_diamond > 0)
        after(starTime(win_.stars) + reward_after_stars, [this] { flyRewards(); });
    wireButtons(args.level_id);
    playTimeline("win");
    after(idle_after, [this] { playTimeline("doudong"); });

    para.anim_enable = false;
    para.close_func = [&game = game()] { gobackToMenu(game); };
    dialogInit(para);
    return true;
}

void WinPanel::wireButtons(int level_id)
{
    closeOnClick(dialogPanel->find("replayBtn"), [&game = game(), level_id] { gobackToMenu(game, level_id); });
    closeOnClick(dialogPanel->find("nextBtn"), [&game = game(), win = win_] { goOn(game, win); });
    // Touches stay off until the stars are through, so that an early tap cannot cut the show
    // short. Even without a star this lasts 1.5 seconds.
    dialogPanel->setTouchesEnabled(false);
    after(starTime(win_.stars) + buttons_after_stars, [this] { dialogPanel->setTouchesEnabled(true); });
}

void WinPanel::showStar(int number)
{
    auto& star = dialogPanel->find(fmt::sprintf("star_%02d", number));
    // The sparks go on the star's parent, since the star itself is about to be set to scale 0 and
    // would shrink them with it.
    if (auto* shelf = star.parent())
        createPartical(*shelf, "score_star.plist", {.at = star.position(), .z = 5});
    game().audio.playEffect("star");
    // Read before apply sets the scale to 0, because the star has to grow back to the size that
    // the layout gave it.
    const float own_scale = star.scale().x;
    star.apply({.scale = 0, .visible = true});
    star.run(easeElasticOut(scaleTo(star_growth, own_scale), star_period));
}

void WinPanel::flyRewards()
{
    // Only stars beyond the reference earn a flight. With a reference of 0 and 3 stars won, stars
    // 1 and 2 send a picture that leaves the number alone, and star 3 brings the total.
    for (int star = win_.reference_stars + 1; star < win_.stars; ++star)
        fly("a_11_icon.png", star, diamond_counter, {});
    // In the missions, stars of the level's own record can earn more than this win shows: those come from the last
    // star.
    fly("a_11_icon.png", std::max(win_.stars, 1), diamond_counter, win_.reward.got_diamond);
    // Power leaves from the last star's place however many stars were won.
    if (win_.reward.got_pstrength > 0)
        fly("a_09_icon.png", max_stars, power_counter, win_.reward.got_pstrength);
}

void WinPanel::fly(std::string_view picture, int star, int counter, std::optional<int> total)
{
    auto& panel = *dialogPanel;
    auto& icon = panel.find(fmt::format("awardIcon{}", counter));
    auto& number = panel.find<Label>(fmt::format("awardNum{}", counter));
    // The star and the counter may lie under different holders, so both points go through world
    // coordinates into the panel's own.
    const auto from = panel.toLocal(panel.find(fmt::sprintf("star_%02d_bg", star)).worldPosition());
    const auto arrive = [&icon, &number, total] {
        // A flight without a total just vanishes on arrival; the number and the icon's pulse
        // belong to the one that carries it.
        if (!total)
            return;
        number.setText(*total);
        icon.run(
            sequence(scaleTo(0.05, 1.1F * icon_scale), scaleTo(0.1, 1.5F * icon_scale), scaleTo(0.04, icon_scale)));
    };
    panel.add<Sprite>({.at = from, .z = 100, .scale = icon_scale}, picture)
        .run(sequence(jumpTo(flight_seconds, panel.toLocal(icon.worldPosition()), flight_arc), call(arrive),
                      removeSelf()));
}

} // namespace zizovu
