#include "client/player/Player.h"

namespace zizovu {

Player::Player(const Environment& environment)
    : Services(environment), reminders(settings), pets(log, paths, random), record(*this), awards(*this),
      account(*this), messages(*this), friends(*this), purchases(*this), notifications(*this)
{
}

Player::~Player()
{
    record.write();
}

void Player::onUpdate(std::int64_t frame)
{
    if (!record.isLoaded())
        return;
    record.user_upata_task(frame);
    purchases.pay_recode_task(frame);
}

} // namespace zizovu
