#include "client/player/Player.h"

#include <cerrno>

namespace zizovu {
namespace {

constexpr double notice_seconds = 3;

} // namespace

Player::Player(const Environment& environment)
    : Services(environment), reminders(settings), pets(log, paths, random), record(*this), awards(*this),
      account(*this), messages(*this), friends(*this), purchases(*this), notifications(*this)
{
}

std::vector<rules::LevelCatalogue::Source> Player::levelSources(const std::string& file) const
{
    std::vector<rules::LevelCatalogue::Source> sources;
    const auto shipped = paths.findShipped(file);
    for (const auto& source : paths.sources(file))
        sources.push_back({loadTextFile(source).value_or(""), source != shipped});
    return sources;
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
    claims.claim_task(frame);
    tellOfFailingWrites();
}

void Player::tellOfFailingWrites()
{
    const auto failing = files.failing();
    if (failing && !told_of_failing_writes_) {
        const bool full = *failing == std::errc::no_space_on_device || failing->value() == EDQUOT;
        showNotice({full ? "存储空间不足,游戏进度尚未保存" : "无法写入存档,游戏进度尚未保存", notice_seconds});
    }
    told_of_failing_writes_ = failing.has_value();
}

} // namespace zizovu
