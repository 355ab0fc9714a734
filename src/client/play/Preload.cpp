#include "client/play/Preload.h"

#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "engine/animation/Armature.h"
#include "engine/animation/Particles.h"
#include "rules/CellCode.h"

namespace zizovu {
namespace {

/// A sheet reaches the driver when it is first drawn. These are drawn under the backdrop while the intro starts, and
/// then stay hidden, which keeps their sheets from being purged.
void warmSheets(Node& screen)
{
    auto& samples = screen.add({.at = screen.size().centre(), .z = -2, .scale = 0.1F});
    for (const auto* picture : {"fx_spark.png", "t_47.png", "skillPet_01.png"})
        samples.add<Sprite>({}, picture);
    samples.run(sequence(delay(0.5), hideSelf()));
}

} // namespace

void game_prevload(Node& screen)
{
    auto& engine = screen.engine();
    warmSheets(screen);
    for (const auto* animation : {"baozha", "item", "bomb", "bonus", "bounus", "star", "skill0", "skill1", "skill2",
                                  "skill3", "skill4", "skill5"})
        Armature::preload(engine, animation);
    for (const auto* particles :
         {"yumao", "niao", "stone1", "stone2", "zuan1", "zuan2", "kuang1", "kuang2", "lz13", "lz15"})
        Particles::preload(engine, particles);
    for (int color = 1; color <= rules::color_count; ++color)
        Particles::preload(engine, fmt::format("shards_{}", color));
}

} // namespace zizovu
