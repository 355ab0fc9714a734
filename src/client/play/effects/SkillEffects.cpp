/*
 * Shows the stages of a skill: summon flies an icon to a new special piece, play_anim previews the
 * cells that the skill covers, and blast plays the explosion. None of them starts another, so the
 * caller sets their order. The icon and the preview lie on the overlay and need absolute points,
 * while the blast belongs to the board. A preview's many pictures share one PreviewTiles node,
 * which counts its own steps and removes itself.
 */
#include "client/play/effects/SkillEffects.h"

#include "client/common/Audio.h"
#include "client/play/board/CellEffect.h"
#include "engine/Canvas.h"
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
// Together with preview_first this spans 20 columns by 24 rows, so each preview asks for the
// pattern at 480 offsets.
constexpr rules::Position preview_last{10, 12};
// Seconds for each unit of distance from the centre: a cell at distance 5 appears after 0.3.
constexpr double preview_spread = 0.06;
constexpr double preview_fade = 0.5;
/// Above the shade that a tapped skill draws over the level.
constexpr int preview_z = 110;

/// The pictures of one preview, as one node: each appears after its delay and fades away. A chain previews hundreds of
/// skills at once, and a sprite and an action for each picture would cost far more than drawing them.
class PreviewTiles : public Node {
public:
    // Ticking must be on, because the steps drive both the fading and the removal.
    PreviewTiles(Engine& engine, Picture tile) : Node(engine), tile_(std::move(tile)) { setTicking(true); }

    // The delay counts from the node's first step and not from this call, so all tiles should be
    // added before it starts to tick.
    void addTile(Vec2 at, double after) { tiles_.push_back({at, stepsFor(after)}); }

protected:
    void tick() override
    {
        ++steps_;
        // Also true without any tiles, so an empty preview goes at its first tick.
        if (std::ranges::all_of(tiles_, [&](const Tile& tile) { return steps_ - tile.shown_at >= fade_steps; }))
            removeFromParent();
    }

    void draw(Canvas& canvas, const Paint& paint) override
    {
        for (const auto& [at, shown_at] : tiles_) {
            const int faded = steps_ - shown_at;
            // Below 0 the tile is not due yet, and from fade_steps on it has gone.
            if (faded < 0 || faded >= fade_steps)
                continue;
            // A tile appears at full strength and fades evenly, so halfway through its steps it is
            // drawn at half opacity. The cast keeps the division from being cut to 0.
            const float left = 1 - static_cast<float>(faded) / fade_steps;
            canvas.draw(tile_, {at - tile_.size.centre(), tile_.size}, paint.tinted(white, opaque * left));
        }
    }

private:
    static constexpr int fade_steps = static_cast<int>(preview_fade * steps_per_second);

    struct Tile {
        Vec2 at;
        int shown_at;
    };

    Picture tile_;
    std::vector<Tile> tiles_;
    int steps_ = 0;
};

Blast blastOf(rules::EffectType skill, int remove_level)
{
    // The colours repeat after four links: a remove_level of 5 gives 5 % 4 = 1, "skill1_1".
    if (skill == rules::effect_type_l1)
        return {"skill0", chain_movements[remove_level % chain_movements.size()]};
    // Counts from level 2 as index 0, which relies on the skill values being consecutive.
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

    // A piece without a view still gets its flying icon and the sound.
    if (auto* view = board_.viewOf(special)) {
        view->grow(flight_seconds, rules::duration::special_growth);
        view->doLigthAnim();
    }
}

void SkillEffects::play_anim(const rules::Cell& special, rules::EffectType skill)
{
    const auto centre = board_.absolute(special.point());
    // Picture numbers lie one below the skill's value: a skill of value 3 uses c_02.png here and
    // skillPet_02.png below.
    auto& tiles = overlay_.add<PreviewTiles>(
        {.z = preview_z}, overlay_.engine().resources().picture(fmt::format("c_{:02}.png", skill - 1)));
    for (int dx = preview_first.col; dx <= preview_last.col; ++dx) {
        for (int dy = preview_first.row; dy <= preview_last.row; ++dy) {
            // Tests whether there is a distance, not whether it is above 0, so the centre cell at
            // distance 0 would count as covered.
            if (const auto distance = patternDistance(skill, {dx, dy}))
                tiles.addTile(centre + Vec2{dx, dy} * rules::cell_size, preview_spread * *distance);
        }
    }

    auto& icon = overlay_.add<Sprite>({.at = centre, .z = preview_z + 1, .scale = 0.6F, .opacity = 0},
                                      fmt::format("skillPet_{:02}.png", skill - 1));
    icon.run(easeBackOut(scaleTo(0.3, 1)));
    // Runs beside the growth above. The icon lives 0.6 seconds, independent of how long the tiles
    // take.
    icon.run(sequence(fadeTo(0.2, 200), delay(0.2), fadeOut(0.2), removeSelf()));
}

void SkillEffects::blast(const rules::Cell& centre, rules::EffectType skill)
{
    // A cell without a remove_level counts as the first link of a chain.
    const auto [animation, movement] = blastOf(skill, centre.remove_level.value_or(0));
    // Skills of a higher value are drawn over lower ones when their blasts overlap.
    board_.add<Armature>({.at = centre.point(), .z = 90 + skill}, animation, movement).removeWhenDone();
    audio_.playEffect(fmt::format("skill_{:02}", static_cast<int>(skill)));
}

} // namespace zizovu
