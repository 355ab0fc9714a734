/*
 * Draws the power and the diamonds at the top of the map and flies reward pictures to their
 * counters. The constructor wires the buttons, and `update` reads both figures from the record
 * again at each call. Power has two looks, a count with a clock or the unlimited sign, and the
 * switch to the second is final. Flights and the diamond figure meet in `diamonds_in_flight_`,
 * which holds granted diamonds back until their picture lands.
 */
#include "client/map/TopBar.h"

#include "client/common/Screen.h"
#include "client/common/Store.h"

namespace zizovu {
namespace {

constexpr int diamonds_per_frame = 10;
constexpr double flight_time = 0.5;

void bump(Node& icon)
{
    // The sizes are multiples of the icon's base scale, so an icon with base 0.8 goes to 0.88,
    // then 1.2, and ends at 0.8 again.
    const float base = getBaseScale(icon).x;
    icon.run(sequence(scaleTo(0.05, 1.1F * base), scaleTo(0.1, 1.5F * base), scaleTo(0.04, base)));
}

} // namespace

TopBar::TopBar(Game& game, Node& main_ui)
    : game_(game), main_ui_(main_ui), powerLayer_(main_ui.find("powerLayer")), moneyLayer_(main_ui.find("moneyLayer")),
      powerLabel_(powerLayer_.find<Label>("textLabel")), timeLabel_(powerLayer_.find<Label>("timeLabel")),
      restLabel_(powerLayer_.find<Label>("restLabel")), money_(moneyLayer_.find<Label>("textLabel")),
      bar_({&powerLayer_, &moneyLayer_, &main_ui.find("setButton")}, {0, 180})
{
    onClick(game, powerLayer_.find("addButton"), Feedback::none,
            [&game] { game.scene.add("ShopPanel", {.arguments = ShopArgs{shop_tab_power}}); });
    onClick(game, moneyLayer_.find("addButton"), Feedback::none,
            [&game] { game.scene.add("ShopPanel", {.arguments = ShopArgs{shop_tab_diamonds}, .bk_bg = true}); });
    onClick(game, main_ui.find("setButton"), Feedback::throb, [&game] { game.scene.add("SetPanel"); });
    showPower();
}

void TopBar::update()
{
    showPower();
    // With 120 in the record, nothing in `money_use` and 20 in flight, the counter heads for 100,
    // and for 120 after the landing.
    const int money = game_.record.user_money_get() - game_.money_use - diamonds_in_flight_;
    money_.set_number(std::max(money, 0), diamonds_per_frame);
}

void TopBar::showPower()
{
    if (umlimited_power_)
        return;
    const auto [points, seconds] = game_.record.user_power_get();
    if (points == unlimited_power)
        return change_unlimited_power();

    // A clock at zero is not enough: below `max_power` it stays in view as 0:00.
    const bool full = seconds <= 0 && points >= max_power;
    powerLabel_.setText(points);
    timeLabel_.setText(fmt::sprintf("%01d:%02d", seconds / 60, seconds % 60));
    timeLabel_.setVisible(!full);
    restLabel_.setVisible(full);
}

void TopBar::change_unlimited_power()
{
    umlimited_power_ = true;
    powerLabel_.setVisible(false);
    timeLabel_.setVisible(false);
    restLabel_.setText("无限");
    restLabel_.setVisible(true);
    powerLayer_.add<Sprite>({.at = powerLabel_.position() - Vec2{8, 0}, .name = "unlimited"}, "wuxc.png");
}

void TopBar::flyPower(const Node& from)
{
    fly("a_09_icon.png", from, powerLayer_.find("icon"), [] {});
}

void TopBar::flyDiamonds(const Node& from, Callback arrived)
{
    fly("a_11_icon.png", from, moneyLayer_.find("icon"), std::move(arrived));
}

void TopBar::flyGrantedDiamonds(const Node& from, int count)
{
    diamonds_in_flight_ += count;
    flyDiamonds(from, [this, count] { diamonds_in_flight_ -= count; });
}

void TopBar::fly(std::string_view picture, const Node& from, Node& icon, Callback arrived)
{
    // `from` and the icon may hang under different parents, so both ends are converted to
    // `main_ui_`, the picture's own parent.
    const auto start = main_ui_.toLocal(from.boundsInWorld().centre());
    main_ui_.add<Sprite>({.at = start, .z = 100, .name = "flyingReward", .scale = 0.75}, picture)
        .run(sequence(moveTo(flight_time, main_ui_.toLocal(icon.worldPosition())), removeSelf(),
                      call([&icon] { bump(icon); }), call(std::move(arrived))));
}

} // namespace zizovu
