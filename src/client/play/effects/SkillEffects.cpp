#include "client/play/effects/SkillEffects.h"

#include "client/common/Audio.h"
#include "client/play/board/CellEffect.h"
#include "engine/Engine.h"
#include "engine/animation/Armature.h"
#include "engine/animation/Particles.h"
#include "rules/RunListener.h"

namespace zizovu {
namespace {

struct Blast {
    std::string_view animation;
    std::string_view movement;
};

/// Of the levels 2 to 6.
constexpr std::array<Blast, 5> skill_blasts{
    {{"skill3", "skill2"}, {"skill2", "skill2"}, {"skill1", "skill1"}, {"skill4", "skill2"}, {"skill5", "skill2"}}};
/// Level 1 changes colour with every link of a chain.
constexpr std::array<std::string_view, 4> chain_movements{"skill1", "skill1_1", "skill1_2", "skill1_3"};

/// The offsets that a preview covers, on the board or off it.
constexpr rules::Position preview_first{-9, -11};
constexpr rules::Position preview_last{10, 12};
constexpr double preview_spread = 0.06;
/// Above the shade that a tapped skill draws over the level.
constexpr int preview_z = 110;

Blast blastOf(rules::EffectType skill, int remove_level)
{
    if (skill == rules::effect_type_l1)
        return {"skill0", chain_movements[remove_level % chain_movements.size()]};
    return skill_blasts[skill - rules::effect_type_l2];
}

} // namespace

void SkillEffects::summon(const rules::Cell& special, double flight_seconds)
{
    auto& icon = overlay_.add(cell_effect_sprtie(overlay_.engine(), special.effect_type),
                              {.at = rules::special_flight_start, .z = 100});
    icon.add<Particles>({.z = -1}, "lz15.plist");
    icon.run(sequence(moveTo(flight_seconds, board_.absolute(special.point())), fadeOut(0.1), removeSelf()));
    audio_.playEffect("boom");

    if (auto* view = board_.viewOf(special)) {
        view->grow(flight_seconds, rules::duration::special_growth);
        view->doLigthAnim();
    }
}

void SkillEffects::play_anim(const rules::Cell& special, rules::EffectType skill)
{
    const auto centre = board_.absolute(special.point());
    const auto tile = overlay_.engine().resources().picture(fmt::format("c_{:02}.png", skill - 1));
    for (int dx = preview_first.col; dx <= preview_last.col; ++dx) {
        for (int dy = preview_first.row; dy <= preview_last.row; ++dy) {
            if (const auto distance = patternDistance(skill, {dx, dy}))
                createFadeSprite(tile, centre + Vec2{dx, dy} * rules::cell_size, preview_spread * *distance);
        }
    }

    auto& icon = overlay_.add<Sprite>({.at = centre, .z = preview_z + 1, .scale = 0.6F, .opacity = 0},
                                      fmt::format("skillPet_{:02}.png", skill - 1));
    icon.run(easeBackOut(scaleTo(0.3, 1)));
    icon.run(sequence(fadeTo(0.2, 200), delay(0.2), fadeOut(0.2), removeSelf()));
}

void SkillEffects::createFadeSprite(const Picture& picture, Vec2 at, double after)
{
    overlay_.add<Sprite>({.at = at, .z = preview_z, .visible = false}, picture)
        .run(sequence(delay(after), showSelf(), fadeOut(0.5), removeSelf()));
}

void SkillEffects::blast(const rules::Cell& centre, rules::EffectType skill)
{
    const auto [animation, movement] = blastOf(skill, centre.remove_level.value_or(0));
    board_.add<Armature>({.at = centre.point(), .z = 90 + skill}, animation, movement).removeWhenDone();
    audio_.playEffect(fmt::format("skill_{:02}", static_cast<int>(skill)));
}

} // namespace zizovu
