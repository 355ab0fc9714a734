#include "autoplay/Bot.h"

#include "autoplay/Judge.h"
#include "rules/Group.h"
#include "rules/LevelRun.h"

namespace zizovu::bot {
namespace {

/// Taps whose values lie closer than this count as equal.
constexpr double whim = 3;
/// Where a special is left matters, so a large group is tried at about this many of its pieces.
constexpr std::size_t spots_tried = 4;

} // namespace

std::optional<rules::Position> Bot::chooseTap(const rules::LevelRun& run)
{
    const Sketch now(run.board());
    const int special_level = run.getPower() >= rules::full_power ? pet_level_ + 1 : 1;
    Judge judge(run.game_mode());
    Sketch after = now;

    std::optional<rules::Position> best;
    double best_value = 0;
    now.forEachGroup([&](Sketch::Indices group) {
        const bool leaves_special = std::ssize(group) >= rules::group_size_for_special;
        const auto stride = leaves_special ? group.size() / spots_tried : group.size();
        for (std::size_t member = 0; member < group.size(); member += stride) {
            after = now;
            after.play(group, group[member], special_level);
            if (const double value = judge.value(after) + random_.between(0, whim); !best || value > best_value) {
                best = now.positionOf(group[member]);
                best_value = value;
            }
        }
    });
    return best;
}

} // namespace zizovu::bot
