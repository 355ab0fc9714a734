/*
 * Turns the data of a particle file into a list of emitters, leaving out those that could not make
 * a particle.
 */
#include "engine/animation/ParticleEffect.h"

#include "engine/DataReader.h"
#include "engine/animation/Skeleton.h"

namespace zizovu {
namespace {

Emitter readEmitter(DataReader& reader)
{
    Emitter emitter;
    reader.read("pictures", emitter.pictures);
    reader.read("colors", emitter.colors);
    readBlend(reader, emitter.blend);
    reader.read("burst", emitter.burst);
    reader.read("rate", emitter.rate);
    reader.read("duration", emitter.duration);
    reader.read("area", emitter.area);
    reader.read("gravity", emitter.gravity);
    reader.read("trail", emitter.trail);

    // From here on the values are ranges, and `Particles::bear` draws a number between the two
    // ends for each particle.
    reader.readOneOrTwo("life", emitter.life);
    reader.readOneOrTwo("direction", emitter.direction);
    reader.readOneOrTwo("speed", emitter.speed);
    reader.readOneOrTwo("drag", emitter.drag);
    reader.readOneOrTwo("rotation", emitter.rotation);
    reader.readOneOrTwo("spin", emitter.spin);
    reader.readOneOrTwo("scale", emitter.scale);
    reader.readOneOrTwo("endScale", emitter.end_scale);
    reader.readOneOrTwo("opacity", emitter.opacity);
    reader.readOneOrTwo("endOpacity", emitter.end_opacity);
    reader.readOneOrTwo("fadeFrom", emitter.fade_from);
    reader.finish();
    return emitter;
}

} // namespace

ParticleEffect ParticleEffect::read(DataReader reader)
{
    ParticleEffect effect;
    for (auto& entry : reader.list("emitters")) {
        auto emitter = readEmitter(entry);
        // `Particles::bear` picks from both lists at random and needs something in each. A failing
        // emitter is reported and dropped, while the others are kept. Colours start as white, but
        // pictures start empty.
        if (emitter.pictures.empty() || emitter.colors.empty())
            entry.report("an emitter needs a picture and a colour");
        else
            effect.emitters.push_back(std::move(emitter));
    }
    reader.finish();
    return effect;
}

} // namespace zizovu
