#include "client/play/hud/StarBar.h"

#include "core/Math.h"
#include "engine/Engine.h"
#include "engine/animation/Armature.h"
#include "rules/LevelRun.h"

namespace zizovu {
namespace {

/// From the mark to the origin of the animation whose star then covers it. The mark's pictures stand 34 points below
/// the mark itself, where the animation puts its star, so that its glow has room above.
constexpr Vec2 star_offset{2, -54};

} // namespace

StarBar::StarBar(Layout& main_ui, const rules::LevelRun& run)
    : main_ui_(main_ui), run_(run), scoreProgress_(main_ui.find<ProgressBar>("scoreProgress")),
      max_score_(std::max(threshold(star_count), 1))
{
    scoreProgress_.setPercent(0);
    for (int star = 1; star <= star_count; ++star) {
        const double along = std::min(threshold(star) / max_score_, 1.0) - 0.5;
        mark(star).setPosition(
            {scoreProgress_.position().x + scoreProgress_.size().width * along, mark(star).position().y});
    }
}

int StarBar::threshold(int star) const
{
    const auto& thresholds = run_.level_sets().star_score;
    if (star <= std::ssize(thresholds))
        return thresholds[star - 1];
    return star == star_count ? 1 : 0;
}

Node& StarBar::mark(int star) const
{
    const auto* shelf = scoreProgress_.parent();
    return (shelf ? *shelf : static_cast<const Node&>(main_ui_)).find(fmt::format("star_{:02}", star));
}

void StarBar::onUpdateScore()
{
    rate_ = tendency(rate_, static_cast<int>(std::min(std::ceil(run_.getScore() / max_score_ * 100), 100.0)));
    scoreProgress_.setPercent(rate_);
    while (lit_ < star_count && hasReached(lit_ + 1))
        light(++lit_);
    if (scene_anim_time_.check_interval(main_ui_.engine().time(), 5))
        wobbleUnearnedStar();
}

bool StarBar::hasReached(int star) const
{
    // The bar rounds up, and must not promise a star that the score has yet to earn.
    return star <= run_.stars().count && threshold(star) * 100.0 <= rate_ * max_score_;
}

void StarBar::light(int star)
{
    auto& place = mark(star);
    place.find("star_line").setVisible(false);
    place.find("star_bg").setVisible(false);
    auto* shelf = place.parent();
    if (!shelf)
        return;
    auto& lit = shelf->add<Armature>({.at = place.position() + star_offset, .z = 1, .name = "litStar"}, "star", "star");
    lit.onComplete(
        [&lit](const std::string&) { lit.after(lit.engine().random().between(3, 6), [&lit] { lit.play("star"); }); });
}

void StarBar::wobbleUnearnedStar()
{
    auto& random = main_ui_.engine().random();
    const int star = random.integer(1, star_count);
    if (star > run_.stars().count)
        main_ui_.playTimeline(fmt::format("star_{:02}_{}", star, random.random_check(1, 2) ? "doudong" : "wind"));
}

} // namespace zizovu
