/*
 * Walks the reward table by a counter in the player's record, which names the row to claim next
 * and moves up by one at each successful claim.
 */
#include "client/player/Milestones.h"

#include "client/player/Player.h"

namespace zizovu {

Milestone Milestone::read(const Json& row)
{
    return {json::integer(row, "star").value_or(0), json::text(row, "award_data").value_or("")};
}

Milestones::Milestones(Player& player) : player_(player), award_sets_(player.log, player.paths, "Award_Sets") {}

const Milestone* Milestones::next() const
{
    return award_sets_.row(player_.record.user_award_get());
}

const Milestone* Milestones::current() const
{
    return next() || award_sets_.rows().empty() ? next() : &award_sets_.rows().back();
}

bool Milestones::check() const
{
    return next() && player_.record.user_star_get() >= next()->star;
}

std::optional<double> Milestones::claim()
{
    if (!check())
        return std::nullopt;
    // Taken before the counter moves, since `next` looks up the following row afterwards. The
    // reference is to the table's row, which the counter does not touch.
    const auto& reached = *next();
    player_.record.user_award_set(player_.record.user_award_get() + 1);
    return player_.awards.set_award_strs(reached.award_data);
}

} // namespace zizovu
