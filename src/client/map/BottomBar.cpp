/*
 * Wires the map's bottom buttons to their dialogs, works out their badges and moves them with
 * their shelf. Four buttons add a dialog by name; the fifth goes through openHatchery, which first
 * checks the player's level.
 */
#include "client/map/BottomBar.h"

#include "client/common/Navigation.h"

namespace zizovu {
namespace {

constexpr int hatchery_level = 6;

// Multiplies by the button's base scale so that one with a scale of its own ends at it again: at
// 0.8 the first step goes to 0.72 by 0.88. The run takes 0.5 seconds, a wait of 0.1 and four steps
// of 0.1.
void squash(Node& button)
{
    const auto to = [base = getBaseScale(button)](float x, float y) { return scaleTo(0.1, x * base.x, y * base.y); };
    button.run(sequence(delay(0.1), to(0.9, 1.1), to(1.1, 0.9), to(0.9, 1.1), to(1, 1)));
}

} // namespace

// bar_ takes the addresses behind the button references, so it must stay declared after them in
// the class.
BottomBar::BottomBar(Game& game, Node& main_ui)
    : game_(game), petButton_(main_ui.find("petButton")), shopButton_(main_ui.find("shopButton")),
      dandanButton_(main_ui.find("dandanButton")), awardButton_(main_ui.find("awardButton")),
      friendButton_(main_ui.find("friendButton")),
      bar_({&main_ui.find("shelf"), &petButton_, &shopButton_, &dandanButton_, &awardButton_, &friendButton_},
           {0, -180})
{
    const auto opens = [&game](Node& button, const char* dialog) {
        onClick(game, button, Feedback::press, [&game, dialog] { game.scene.add(dialog); });
    };
    opens(petButton_, "PetPanel");
    opens(shopButton_, "ShopPanel");
    opens(awardButton_, "AwardPanel");
    opens(friendButton_, "FriendPanel");
    onClick(game, dandanButton_, Feedback::press, [this] { openHatchery(); });
}

void BottomBar::openHatchery()
{
    if (game_.record.user_get_level() < hatchery_level) {
        game_tips(game_, "第5关后开启");
        return;
    }
    game_.scene.touch_stop(2);
    dandan_net(game_);
}

void BottomBar::updateBadges()
{
    const auto reminded = [this](Reminder key) { return game_.reminders.check_remind(key); };
    setBadge(awardButton_, game_.milestones.check());
    setBadge(friendButton_, reminded(Reminder::new_friend) || reminded(Reminder::new_msg));
    setBadge(shopButton_, true);
    setBadge(dandanButton_, game_.eggs.hasRipeEgg());
    setBadge(petButton_, reminded(Reminder::new_pet));
}

void BottomBar::slideBack()
{
    bar_.slide(false, 0.4);
    for (auto* button : {&petButton_, &shopButton_, &dandanButton_, &awardButton_, &friendButton_})
        squash(*button);
}

} // namespace zizovu
