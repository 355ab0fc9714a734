#include "client/player/Player.h"

namespace zizovu {

Player::Player(const Environment& environment)
    : Services(environment), reminders(settings), pets(log, paths, random), record(*this), awards(*this),
      account(*this), messages(*this), friends(*this), purchases(*this), notifications(*this)
{
}

Player::~Player()
{
    // Its stars are in the record already, so no later win would pay it.
    creditLevelReward();
    record.write();
}

void Player::creditLevelReward()
{
    record.user_power_change(lv_reward.got_pstrength);
    record.user_money_change(lv_reward.got_diamond);
    reset_g_lv_reward();
}

void Player::onUpdate(std::int64_t frame)
{
    if (!record.isLoaded())
        return;
    record.user_upata_task(frame);
    purchases.pay_recode_task(frame);
}

} // namespace zizovu
